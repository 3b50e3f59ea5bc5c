#pragma once

/// Letter case of Latin, Greek and Cyrillic, one character for one, whatever the locale of the process.
namespace tarv {

char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);

/// The form in which two characters are the same when they differ only in case.
char32_t FoldCase(char32_t character);

}  // namespace tarv
