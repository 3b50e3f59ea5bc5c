/*
 * Checks that text behaves by whole characters, whether wchar_t has 16 or 32 bits: conversion to
 * and from UTF-8, positions, case mapping, ordering and the archived form. Stored gives the bytes
 * of a value and Loads reads them back, so most archive checks are round trips. The last test
 * covers the writing of numbers as decimals.
 */
#include "support/Testing.h"

namespace tarv::test {
namespace {

Z_LStringW Surrogate(int unit) { return std::wstring(1, static_cast<wchar_t>(unit)); }

TEST(Text, IsTheSameUtf8WhateverTheWidthOfWchar) {
  const Z_LStringW text = L"aü€\U0001F600";
  EXPECT_EQ(text.ToUtf8(), "a\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(text.ToWide(), L"aü€\U0001F600");
  // The order follows code points. Compared by UTF-16 units, U+1F600 would start with 0xD83D and
  // wrongly come before U+FFFD.
  EXPECT_LT(Z_LStringW(L"\uFFFD").Compare(L"\U0001F600"), 0);
  // The invalid byte FF and the C3 that lacks its second byte are each replaced by one U+FFFD.
  EXPECT_EQ(Z_LStringW::FromUtf8("a\xFF\xC3"), L"a\uFFFD\uFFFD");
}

TEST(Text, KeepsALoneSurrogateAndJoinsAPair) {
  const Z_LStringW high = Surrogate(0xD83D);
  // Strict UTF-8 has no form for a lone surrogate; it is written as three bytes like any other
  // unit of its range, so that loading restores it.
  EXPECT_EQ(Stored(high), Bytes().Text("\xED\xA0\xBD"));
  Z_LStringW loaded;
  ASSERT_TRUE(Loads(loaded, Stored(high)));
  EXPECT_EQ(loaded.ToWide(), high.ToWide());
  EXPECT_EQ(high + Surrogate(0xDE00), L"\U0001F600");
}

TEST(Text, CountsPositionsInCharacters) {
  const Z_LStringW text = L"Tür\U0001F600\tTür";
  // The emoji counts as one character: T, ü, r and the emoji take 0 to 3, which puts the tab at 4
  // even where wchar_t needs two units.
  EXPECT_EQ(text.Find(L'\t'), 4);
  EXPECT_EQ(text.Find(L"ür", 2), 6);
  EXPECT_EQ(text.Find(L"x"), -1);
  EXPECT_EQ(text.Mid(1, 3), L"ür\U0001F600");
  EXPECT_EQ(text.Mid(5), L"Tür");
  EXPECT_EQ(text.Mid(99), L"");
  EXPECT_EQ(text.Right(2), L"ür");
  EXPECT_EQ(text.Right(99), text);
  EXPECT_EQ(text.Right(-1), L"");
}

TEST(Text, KnowsTheCaseOfLatinGreekAndCyrillic) {
  const std::pair<Z_LStringW, Z_LStringW> kCases[] = {{L"tür ß ÿ 1×2", L"TÜR ß Ÿ 1×2"},
                                                      {L"łąčőș ệ", L"ŁĄČŐȘ Ệ"},
                                                      {L"πόρτα", L"ΠΌΡΤΑ"},
                                                      {L"окно ёї", L"ОКНО ЁЇ"}};
  for (const auto& [lower, upper] : kCases) {
    EXPECT_EQ(Z_LStringW(lower).MakeUpper(), upper);
    EXPECT_EQ(Z_LStringW(upper).MakeLower(), lower);
    EXPECT_EQ(lower.CompareNoCase(upper), 0);
    EXPECT_TRUE(StringsDiffer(lower, upper));
  }
  // The final ς has to match Σ, although lowering Σ by itself gives σ.
  EXPECT_EQ(Z_LStringW(L"ΤΟΊΧΟΣ").CompareNoCase(L"τοίχος"), 0);
  EXPECT_EQ(Z_LStringW(L"a").CompareNoCase(L"B"), -1);
  EXPECT_EQ(Z_LStringW(L"ab").CompareNoCase(L"A"), 1);
}

TEST(Text, IsArchivedBehindItsLength) {
  // Every length up to 140 is tried, which crosses from one length byte to two at 128. Steps of
  // 4061 then land exactly on 16384, the first length that needs three.
  for (int length = 0; length < 20'000; length += length < 140 ? 1 : 4061) {
    std::string bytes;
    for (int i = 0; i < length; ++i) bytes += static_cast<char>('!' + i % 90);
    const Z_LStringW text = Z_LStringW::FromUtf8(bytes);
    EXPECT_EQ(Stored(text), Bytes().Text(bytes));
    Z_Archive sized(text.ArchiveSize());
    text.StoreToArchive(sized);
    Z_LStringW loaded = L"old";
    ASSERT_TRUE(Loads(loaded, Bytes(sized)));
    EXPECT_EQ(loaded, text);
  }
}

TEST(MakeString, WritesDecimals) {
  EXPECT_EQ(MakeString(-12), L"-12");
  EXPECT_EQ(MakeString(1.5, 2, true), L"1.50");
  EXPECT_EQ(MakeString(1.256, 2, false), L"1.26");
  EXPECT_EQ(MakeString(100.0, 2, false), L"100");
  EXPECT_EQ(MakeString(100.0, 0, false), L"100");
  // The value rounds to zero, and the minus sign goes with it.
  EXPECT_EQ(MakeString(-0.001, 2, true), L"0.00");
  // The sign, 309 digits, the point and one decimal make 312 characters, so a small fixed buffer
  // would not do.
  EXPECT_EQ(MakeString(-1.7e308, 1, true).Length(), 312);
}

}  // namespace
}  // namespace tarv::test
