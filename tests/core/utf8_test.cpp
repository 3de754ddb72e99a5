// The one UTF-8 decoder, case by case, and what each of its four callers does with a malformed
// byte (their policies differ on purpose and are pinned here side by side).
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "character/hero_name.h"
#include "core/text_layout.h"
#include "save/windows1250.h"
#include "story/code_points.h"

namespace tq {

namespace {

using namespace std::string_view_literals;

struct Case {
  std::string_view bytes;
  size_t offset;
  char32_t code;  ///< expected code point; 0 where malformed
  size_t length;  ///< expected length; 0 where malformed
  const char* what;
};

constexpr Case kCases[] = {
    // Well-formed, 1 to 4 bytes, at the edges of each length and of the surrogate gap.
    {"\0"sv, 0, 0x00, 1, "NUL"},
    {"A", 0, 0x41, 1, "ASCII letter"},
    {"\x7F", 0, 0x7F, 1, "last one-byte"},
    {"\xC2\x80", 0, 0x80, 2, "first two-byte"},
    {"\xC5\xBC", 0, 0x17C, 2, "z with dot above"},
    {"\xDF\xBF", 0, 0x7FF, 2, "last two-byte"},
    {"\xE0\xA0\x80", 0, 0x800, 3, "first three-byte"},
    {"\xE2\x82\xAC", 0, 0x20AC, 3, "euro sign"},
    {"\xED\x9F\xBF", 0, 0xD7FF, 3, "just below the surrogates"},
    {"\xEE\x80\x80", 0, 0xE000, 3, "just above the surrogates"},
    {"\xEF\xBF\xBF", 0, 0xFFFF, 3, "last three-byte"},
    {"\xF0\x90\x80\x80", 0, 0x10000, 4, "first four-byte"},
    {"\xF0\x9F\x90\x89", 0, 0x1F409, 4, "dragon"},
    {"\xF4\x8F\xBF\xBF", 0, 0x10FFFF, 4, "last code point"},
    // At an offset, and only the sequence there: what follows is not taken.
    {"a\xC5\xBC"
     "b",
     1, 0x17C, 2, "letter inside a text"},
    {"\xC5\xBC\x80", 0, 0x17C, 2, "a stray byte after a letter is not part of it"},
    {"ab", 1, 0x62, 1, "second ASCII letter"},
    // Overlong forms.
    {"\xC0\x80", 0, 0, 0, "overlong NUL"},
    {"\xC1\xBF", 0, 0, 0, "overlong DEL"},
    {"\xE0\x80\xAF", 0, 0, 0, "overlong slash, three bytes"},
    {"\xE0\x9F\xBF", 0, 0, 0, "overlong U+7FF"},
    {"\xF0\x80\x80\x80", 0, 0, 0, "overlong NUL, four bytes"},
    {"\xF0\x8F\xBF\xBF", 0, 0, 0, "overlong U+FFFF"},
    // Surrogates.
    {"\xED\xA0\x80", 0, 0, 0, "first surrogate"},
    {"\xED\xBF\xBF", 0, 0, 0, "last surrogate"},
    // Beyond U+10FFFF, and lead bytes of nothing.
    {"\xF4\x90\x80\x80", 0, 0, 0, "U+110000"},
    {"\xF5\x80\x80\x80", 0, 0, 0, "lead F5"},
    {"\xF7\xBF\xBF\xBF", 0, 0, 0, "lead F7"},
    {"\xF8\x88\x80\x80\x80", 0, 0, 0, "five-byte form"},
    {"\xFE", 0, 0, 0, "FE"},
    {"\xFF", 0, 0, 0, "FF"},
    // Truncated: by the end of the text, or by a byte that is not a continuation.
    {"\xC5", 0, 0, 0, "two-byte lead at the end"},
    {"\xE2\x82", 0, 0, 0, "three-byte sequence cut after two"},
    {"\xF0\x9F\x90", 0, 0, 0, "four-byte sequence cut after three"},
    {"a\xC5", 1, 0, 0, "lead at the end after a letter"},
    {"\xC5"
     "a",
     0, 0, 0, "two-byte lead before a letter"},
    {"\xE2\x28\xA1", 0, 0, 0, "three-byte lead, second byte not a continuation"},
    {"\xF0\x9F\x41\x41", 0, 0, 0, "four-byte lead, third byte not a continuation"},
    {"\xC5\xC5\xBC", 0, 0, 0, "lead before a lead"},
    // Stray continuation bytes.
    {"\x80", 0, 0, 0, "first continuation byte"},
    {"\xBF", 0, 0, 0, "last continuation byte"},
    {"a\x82", 1, 0, 0, "continuation after a letter"},
    {"\xC5\xBC\xBC", 2, 0, 0, "continuation after a full letter"},
    // Nothing at the offset.
    {"", 0, 0, 0, "empty text"},
    {"a", 1, 0, 0, "offset at the end"},
    {"a", 5, 0, 0, "offset past the end"},
};

}  // namespace

TEST(Utf8, DecodesWellFormedSequencesAndRefusesEverythingElse) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const Utf8Char got = DecodeUtf8(c.bytes, c.offset);
    EXPECT_EQ(got.length, c.length);
    EXPECT_EQ(static_cast<uint32_t>(got.code), static_cast<uint32_t>(c.code));
    EXPECT_EQ(got.wellFormed(), c.length != 0);
  }
}

TEST(Utf8, ContinuationBytesAreTenAndSixBits) {
  EXPECT_TRUE(IsUtf8Continuation(0x80));
  EXPECT_TRUE(IsUtf8Continuation(0xBF));
  EXPECT_FALSE(IsUtf8Continuation(0x7F));
  EXPECT_FALSE(IsUtf8Continuation(0xC0));
}

// What each caller does with a malformed byte. The decoder is shared; these policies are each
// place's own and kept as they were.
TEST(Utf8, EachCallerKeepsItsPolicyForMalformedBytes) {
  // Save files: all or nothing, strictly.
  EXPECT_FALSE(IsValidUtf8("ok\xC0\x80"));
  EXPECT_TRUE(IsValidUtf8("ok\xC5\xBC"));
  // Hero names: strict, each malformed byte dropped on its own and the next one looked at.
  EXPECT_EQ(HeroNameFromEntry("A\xE2\x82"
                              "da\xED\xA0\x80m"),
            "Adam");
  EXPECT_EQ(HeroNameFromEntry("\xC5\xC5\xBC"
                              "aba"),
            "\xC5\xBC"
            "aba");
  // The dialogue typewriter: lenient, never stuck; a malformed byte is a letter of its own, and
  // stray continuation bytes go with the letter before them, up to four bytes in all.
  EXPECT_EQ(CodePointLength("\xC5\xBC\x80", 0), 3u);
  EXPECT_EQ(CodePointLength("\xC0\xAF", 0), 2u);
  EXPECT_EQ(CodePointLength("\xC5"
                            "a",
                            0),
            1u);
  EXPECT_EQ(CodePointLength("\x80\x80\x80\x80\x80", 0), 4u);
  EXPECT_EQ(CodePointCount("\xE2\x82"), 1u);
  EXPECT_EQ(CodePointCount("\xFF\xFF"), 2u);
  // The label measure: a malformed lead byte takes the bytes its pattern claims, whatever they
  // are, so a cut two-byte lead swallows the line break after it.
  EXPECT_EQ(WrappedLineCount("a\nb", 3000, 8, false), 2);
  EXPECT_EQ(WrappedLineCount("a\xC3\nb", 3000, 8, false), 1);
  EXPECT_EQ(WrappedLineCount("a\x80\nb", 3000, 8, false), 2);
}

}  // namespace tq
