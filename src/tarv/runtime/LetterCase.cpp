/*
 * Converts single characters between capital and small form with one table of runs of capitals.
 * ToLower adds a run's distance, and ToUpper subtracts it and checks that the result is a capital
 * of that run. ASCII is handled by arithmetic before the table, and pairs that do not map both
 * ways are handled by name. FoldCase is built on the other two.
 */
#include "tarv/runtime/LetterCase.h"

namespace tarv {
namespace {

/// Every `step`-th character from `first` to `last` is a capital; its small letter lies `distance` on.
struct Capitals {
  // Both ends belong to the run.
  char16_t first, last;
  // With step 2 and distance 1, capitals and small letters alternate: 0x0100 is a capital and
  // 0x0101 its small letter. A negative distance leads back: 0x0178 with -121 gives 0x00FF.
  short step, distance;

  // The lower bound is tested first, so the unsigned difference cannot wrap.
  constexpr bool Hold(char32_t c) const { return c >= first && c <= last && (c - first) % step == 0; }
};

/// In ascending order.
constexpr Capitals kCapitals[] = {
    {0x00C0, 0x00D6, 1, 32},   {0x00D8, 0x00DE, 1, 32},   {0x0100, 0x012E, 2, 1},
    {0x0132, 0x0136, 2, 1},    {0x0139, 0x0147, 2, 1},    {0x014A, 0x0176, 2, 1},
    {0x0178, 0x0178, 1, -121}, {0x0179, 0x017D, 2, 1},    {0x0181, 0x0181, 1, 210},
    {0x0182, 0x0184, 2, 1},    {0x0186, 0x0186, 1, 206},  {0x0187, 0x0187, 1, 1},
    {0x0189, 0x018A, 1, 205},  {0x018B, 0x018B, 1, 1},    {0x018E, 0x018E, 1, 79},
    {0x018F, 0x018F, 1, 202},  {0x0190, 0x0190, 1, 203},  {0x0191, 0x0191, 1, 1},
    {0x0193, 0x0193, 1, 205},  {0x0194, 0x0194, 1, 207},  {0x0196, 0x0196, 1, 211},
    {0x0197, 0x0197, 1, 209},  {0x0198, 0x0198, 1, 1},    {0x019C, 0x019C, 1, 211},
    {0x019D, 0x019D, 1, 213},  {0x019F, 0x019F, 1, 214},  {0x01A0, 0x01A4, 2, 1},
    {0x01A6, 0x01A6, 1, 218},  {0x01A7, 0x01A7, 1, 1},    {0x01A9, 0x01A9, 1, 218},
    {0x01AC, 0x01AC, 1, 1},    {0x01AE, 0x01AE, 1, 218},  {0x01AF, 0x01AF, 1, 1},
    {0x01B1, 0x01B2, 1, 217},  {0x01B3, 0x01B5, 2, 1},    {0x01B7, 0x01B7, 1, 219},
    {0x01B8, 0x01B8, 1, 1},    {0x01BC, 0x01BC, 1, 1},    {0x01C4, 0x01C4, 1, 2},
    {0x01C7, 0x01C7, 1, 2},    {0x01CA, 0x01CA, 1, 2},    {0x01CD, 0x01DB, 2, 1},
    {0x01DE, 0x01EE, 2, 1},    {0x01F1, 0x01F1, 1, 2},    {0x01F4, 0x01F4, 1, 1},
    {0x01F6, 0x01F6, 1, -97},  {0x01F7, 0x01F7, 1, -56},  {0x01F8, 0x021E, 2, 1},
    {0x0220, 0x0220, 1, -130}, {0x0222, 0x0232, 2, 1},    {0x023B, 0x023B, 1, 1},
    {0x023D, 0x023D, 1, -163}, {0x0241, 0x0241, 1, 1},    {0x0243, 0x0243, 1, -195},
    {0x0244, 0x0244, 1, 69},   {0x0245, 0x0245, 1, 71},   {0x0246, 0x024E, 2, 1},
    {0x0370, 0x0372, 2, 1},    {0x0376, 0x0376, 1, 1},    {0x037F, 0x037F, 1, 116},
    {0x0386, 0x0386, 1, 38},   {0x0388, 0x038A, 1, 37},   {0x038C, 0x038C, 1, 64},
    {0x038E, 0x038F, 1, 63},   {0x0391, 0x03A1, 1, 32},   {0x03A3, 0x03AB, 1, 32},
    {0x03CF, 0x03CF, 1, 8},    {0x03D8, 0x03EE, 2, 1},    {0x03F7, 0x03F7, 1, 1},
    {0x03F9, 0x03F9, 1, -7},   {0x03FA, 0x03FA, 1, 1},    {0x03FD, 0x03FF, 1, -130},
    {0x0400, 0x040F, 1, 80},   {0x0410, 0x042F, 1, 32},   {0x0460, 0x0480, 2, 1},
    {0x048A, 0x04BE, 2, 1},    {0x04C0, 0x04C0, 1, 15},   {0x04C1, 0x04CD, 2, 1},
    {0x04D0, 0x052E, 2, 1},    {0x1E00, 0x1E94, 2, 1},    {0x1EA0, 0x1EFE, 2, 1},
    {0x1F08, 0x1F0F, 1, -8},   {0x1F18, 0x1F1D, 1, -8},   {0x1F28, 0x1F2F, 1, -8},
    {0x1F38, 0x1F3F, 1, -8},   {0x1F48, 0x1F4D, 1, -8},   {0x1F59, 0x1F5F, 2, -8},
    {0x1F68, 0x1F6F, 1, -8},   {0x1FB8, 0x1FB9, 1, -8},   {0x1FBA, 0x1FBB, 1, -74},
    {0x1FC8, 0x1FCB, 1, -86},  {0x1FD8, 0x1FD9, 1, -8},   {0x1FDA, 0x1FDB, 1, -100},
    {0x1FE8, 0x1FE9, 1, -8},   {0x1FEA, 0x1FEB, 1, -112}, {0x1FEC, 0x1FEC, 1, -7},
    {0x1FF8, 0x1FF9, 1, -128}, {0x1FFA, 0x1FFB, 1, -126}};

constexpr char32_t kAsciiDistance = U'a' - U'A';

}  // namespace

char32_t ToUpper(char32_t character) {
  // The table starts at 0x00C0, so ASCII letters are converted only here.
  if (character < 0x80)
    return character >= U'a' && character <= U'z' ? character - kAsciiDistance : character;
  // The table leads from Σ to σ and has no row for ı, so without these two lines both letters
  // would come back unchanged.
  if (character == U'ς') return U'Σ';
  if (character == U'ı') return U'I';
  // The whole table is searched, because the small letters are not in ascending order: 0x0181
  // leads to 0x0253, but the next row's 0x0182 to 0x0183.
  for (const Capitals& capitals : kCapitals) {
    if (capitals.Hold(character - capitals.distance)) return character - capitals.distance;
  }
  return character;
}

char32_t ToLower(char32_t character) {
  if (character < 0x80)
    return character >= U'A' && character <= U'Z' ? character + kAsciiDistance : character;
  // One way only: ToUpper leaves ß as it is, and turns i into I, not İ.
  if (character == U'ẞ') return U'ß';
  if (character == U'İ') return U'i';
  for (const Capitals& capitals : kCapitals) {
    // Rows ascend by capital, so no later one can hold the character. A new row must keep that
    // order.
    if (character < capitals.first) break;
    if (capitals.Hold(character)) return character + capitals.distance;
  }
  return character;
}

char32_t FoldCase(char32_t character) {
  // These two share their capital with another small letter.
  return ToLower(character == U'ς' || character == U'ı' ? ToUpper(character) : character);
}

}  // namespace tarv
