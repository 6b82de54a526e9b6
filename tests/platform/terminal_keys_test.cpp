/*
 * Feeds terminal input bytes to a KeyDecoder and checks the PC keys that come out: characters as
 * one code page byte, function and cursor keys as a zero byte and a scan code. The caller passes
 * the time in with each feed and each read, so the tests step over the escape wait without
 * sleeping. The table feeds whole sequences in one piece; the tests after it split them over
 * several reads, or leave them unfinished until time settles them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/key_decoder.h"

namespace lx::terminal {
namespace {

using namespace std::chrono_literals;
using Clock = KeyDecoder::Clock;

// The zero byte comes from the count-and-character constructor, because a string made from a plain
// literal would end before it. ext(72) is the bytes 00 and 48 hex.
std::string ext(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }

// Every key decoded from `chunks` fed one after another, then settled.
std::vector<std::string> decode_all(const std::vector<std::string>& chunks) {
  KeyDecoder decoder;
  Clock::time_point now{};
  std::vector<std::string> keys;
  for (const auto& chunk : chunks) {
    decoder.feed(chunk, now);
    while (auto key = decoder.next_key(now)) keys.push_back(*key);
    // Stays well inside the escape wait, so a sequence split over chunks can still be joined.
    now += 1ms;
  }
  // Goes past the escape wait: a lone escape now comes out as a key, and an unfinished sequence is
  // dropped.
  now += 1s;
  while (auto key = decoder.next_key(now)) keys.push_back(*key);
  return keys;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct KeyCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> keys;
};

class KeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, DecodesToPcKeys) {
  const auto& c = GetParam();
  EXPECT_EQ(decode_all({c.bytes}), c.keys) << c.name;
}

const std::string E = "\x1b";

// Modifiers are dropped: Ctrl+Up (1;5A) gives the same ext(72) as Up. An unknown sequence is
// swallowed to its final byte, so "[99~x" leaves only x, but a control byte inside one breaks it
// off and still counts as a key. A character without a code page byte, or with one that would read
// as a control key, gives nothing. Some literals are split before the letter a because a hex
// escape would take it as one more digit.
INSTANTIATE_TEST_SUITE_P(
    Sequences, KeyTable,
    testing::Values(
        KeyCase{"csi_up", E + "[A", {ext(72)}}, KeyCase{"csi_down", E + "[B", {ext(80)}},
        KeyCase{"csi_right", E + "[C", {ext(77)}}, KeyCase{"csi_left", E + "[D", {ext(75)}},
        KeyCase{"ss3_up", E + "OA", {ext(72)}}, KeyCase{"ss3_left", E + "OD", {ext(75)}},
        KeyCase{"ctrl_up", E + "[1;5A", {ext(72)}}, KeyCase{"shift_right", E + "[1;2C", {ext(77)}},
        KeyCase{"ss3_f1", E + "OP", {ext(59)}}, KeyCase{"ss3_f2", E + "OQ", {ext(60)}},
        KeyCase{"ss3_f3", E + "OR", {ext(61)}}, KeyCase{"vt_f1", E + "[11~", {ext(59)}},
        KeyCase{"vt_f2", E + "[12~", {ext(60)}}, KeyCase{"vt_f3", E + "[13~", {ext(61)}},
        KeyCase{"linux_f1", E + "[[A", {ext(59)}}, KeyCase{"linux_f2", E + "[[B", {ext(60)}},
        KeyCase{"linux_f3", E + "[[C", {ext(61)}}, KeyCase{"ctrl_f1", E + "[1;5P", {ext(59)}},
        KeyCase{"ctrl_f3", E + "[1;5R", {ext(61)}}, KeyCase{"vt_ctrl_f3", E + "[13;5~", {ext(61)}},
        KeyCase{"home_1", E + "[1~", {ext(71)}}, KeyCase{"insert", E + "[2~", {ext(82)}},
        KeyCase{"delete", E + "[3~", {ext(83)}}, KeyCase{"end_4", E + "[4~", {ext(79)}},
        KeyCase{"page_up", E + "[5~", {ext(73)}}, KeyCase{"page_down", E + "[6~", {ext(81)}},
        KeyCase{"home_7", E + "[7~", {ext(71)}}, KeyCase{"end_8", E + "[8~", {ext(79)}},
        KeyCase{"csi_home", E + "[H", {ext(71)}}, KeyCase{"csi_end", E + "[F", {ext(79)}},
        KeyCase{"ss3_home", E + "OH", {ext(71)}}, KeyCase{"ss3_end", E + "OF", {ext(79)}},
        KeyCase{"backspace_del", "\x7f", {"\b"}}, KeyCase{"backspace_bs", "\b", {"\b"}},
        KeyCase{"enter_cr", "\r", {"\r"}}, KeyCase{"enter_lf", "\n", {"\r"}},
        KeyCase{"ctrl_x", "\x18", {"\x18"}}, KeyCase{"letters", "aB1", {"a", "B", "1"}},
        KeyCase{"nul_dropped", std::string("\0x", 2), {"x"}},
        KeyCase{"unknown_csi_swallowed", E + "[99~x", {"x"}},
        KeyCase{"unknown_final_swallowed", E + "[?1;2cx", {"x"}},
        KeyCase{"unknown_ss3_swallowed", E + "Ojx", {"x"}},
        KeyCase{"unknown_linux_swallowed", E + "[[Zx", {"x"}},
        KeyCase{"overlong_swallowed", E + "[" + std::string(40, '1') + "~x", {"x"}},
        KeyCase{"overlong_ss3_swallowed", E + "O" + std::string(40, '1') + "Px", {"x"}},
        KeyCase{"csi_broken_by_control", E + "[1\rx", {"\r", "x"}},
        KeyCase{"two_keys_in_one_read", E + "[A" + E + "OB", {ext(72), ext(80)}},
        KeyCase{"escape_then_letter", E + "x", {E, "x"}},
        KeyCase{"double_escape", E + E, {E, E}},
        KeyCase{"utf8_e_acute", "\xc3\xa9", {"\x82"}},
        KeyCase{"utf8_box", "\xe2\x95\x94", {"\xc9"}},
        KeyCase{"utf8_pound", "\xc2\xa3", {"\x9c"}},
        KeyCase{"utf8_not_in_code_page", "\xe2\x82\xac" "a", {"a"}},
        KeyCase{"utf8_control_glyph_dropped", "\xe2\x99\xaa" "a", {"a"}},  // the note glyph is byte 13
        KeyCase{"utf8_stray_continuation", "\x80" "a", {"a"}},
        KeyCase{"utf8_overlong", "\xc0\xaf" "a", {"a"}},
        KeyCase{"utf8_broken", "\xc3" "a", {"a"}},
        KeyCase{"utf8_surrogate", "\xed\xa0\x80" "a", {"a"}}),
    [](const testing::TestParamInfo<KeyCase>& param_info) { return std::string(param_info.param.name); });

TEST(KeyDecoder, JoinsSequencesSplitAcrossReads) {
  EXPECT_EQ(decode_all({E, "[", "1;5", "A"}), std::vector<std::string>{ext(72)});
  EXPECT_EQ(decode_all({E + "[", "5~"}), std::vector<std::string>{ext(73)});
  // The pieces join to [15~, which is F5; the 1 alone must not be taken for a finished number.
  EXPECT_EQ(decode_all({E + "[1", "5~"}), std::vector<std::string>{ext(63)});
  EXPECT_EQ(decode_all({E, "O", "R"}), std::vector<std::string>{ext(61)});
  // The second piece alone looks like the end of Right, but after "[" it completes the Linux
  // console's F3.
  EXPECT_EQ(decode_all({E + "[", "[C"}), std::vector<std::string>{ext(61)});
  EXPECT_EQ(decode_all({"\xe2", "\x95", "\x94"}), std::vector<std::string>{"\xc9"});
}

TEST(KeyDecoder, LoneEscapeWaitsBeforeItCounts) {
  KeyDecoder decoder;
  const Clock::time_point start{};
  decoder.feed(E, start);
  EXPECT_EQ(decoder.next_key(start + 10ms), std::nullopt);
  ASSERT_TRUE(decoder.settle_time().has_value());
  EXPECT_EQ(*decoder.settle_time(), start + KeyDecoder::kEscapeWait);
  // The limit is inclusive: the escape is held at 10 ms and given out exactly at kEscapeWait. With
  // nothing pending there is no settle time either.
  EXPECT_EQ(decoder.next_key(start + KeyDecoder::kEscapeWait), E);
  EXPECT_EQ(decoder.settle_time(), std::nullopt);
}

TEST(KeyDecoder, EscapeFollowedInTimeStartsASequence) {
  KeyDecoder decoder;
  const Clock::time_point start{};
  decoder.feed(E, start);
  EXPECT_EQ(decoder.next_key(start + 20ms), std::nullopt);
  decoder.feed("[B", start + 20ms);
  EXPECT_EQ(decoder.next_key(start + 21ms), ext(80));
  // The escape was used up by the Down key, so it must not come out again once its wait has
  // passed.
  EXPECT_EQ(decoder.next_key(start + 1s), std::nullopt);
}

TEST(KeyDecoder, UnfinishedSequenceIsSwallowedOnceSettled) {
  // Never typed as text, even when the rest never comes.
  EXPECT_EQ(decode_all({E + "[1;5"}), std::vector<std::string>{});
  EXPECT_EQ(decode_all({E + "[1;5", "x"}), std::vector<std::string>{});  // x ends it as an unknown final
  // Two of the three bytes of a box character: without the third they are dropped as well.
  EXPECT_EQ(decode_all({"\xe2\x95"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace lx::terminal
