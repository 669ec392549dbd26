// Parsing key scripts: characters, named keys, mouse tokens, shots, comments,
// errors, and what a long script costs.
#include "platform/key_script.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/test_names.h"

namespace loghouse {
namespace {

// The keys of all key tokens, joined.
std::string AllKeys(const KeyScript& script) {
  std::string keys;
  // Joining drops the borders between tokens as well as the mouse, shot and size tokens, so a test
  // that cares how keys are split has to check the token count too.
  for (const ScriptToken& token : RemainingTokens(script))
    if (token.kind == ScriptToken::Kind::Keys) keys += token.keys;
  return keys;
}

// The zero byte is built by length because a "\0" literal converted to std::string would come out
// empty. Codes above 127, such as 141, keep their byte value whether char is signed or not.
std::string Extended(int code) { return std::string(1, '\0') + char(code); }

struct NamedCase {
  const char* text;
  // A std::string rather than a C string: an extended key starts with a zero byte, which would end
  // a C string at once.
  std::string keys;
};

class NamedKeyTest : public testing::TestWithParam<NamedCase> {};

TEST_P(NamedKeyTest, QueuesItsBytesAsOneToken) {
  const KeyScriptResult result = ParseKeyScript(GetParam().text);
  ASSERT_TRUE(result.ok) << result.message;
  const std::vector<ScriptToken> tokens = RemainingTokens(result.script);
  // An extended key is two bytes but still one token: <Left> gives 0 and 75 together.
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(tokens[0].keys, GetParam().keys);
}

// A control letter's byte is its place in the alphabet, so Q, the 17th, is 0x11. The texts hold
// characters that gtest does not accept in test names, hence the conversion through TestName.
INSTANTIATE_TEST_SUITE_P(
    Names, NamedKeyTest,
    testing::Values(NamedCase{"<Enter>", "\r"}, NamedCase{"<Esc>", "\x1b"}, NamedCase{"<Tab>", "\t"},
                    NamedCase{"<BS>", "\b"}, NamedCase{"<Space>", " "}, NamedCase{"<lt>", "<"},
                    NamedCase{"<Left>", Extended(75)}, NamedCase{"<Right>", Extended(77)},
                    NamedCase{"<Up>", Extended(72)}, NamedCase{"<Down>", Extended(80)},
                    NamedCase{"<Ctrl-Left>", Extended(115)}, NamedCase{"<Ctrl-Right>", Extended(116)},
                    NamedCase{"<Ctrl-Up>", Extended(141)}, NamedCase{"<Ctrl-Down>", Extended(145)},
                    NamedCase{"<Shift-Left>", Extended(155)}, NamedCase{"<Shift-Right>", Extended(157)},
                    NamedCase{"<Shift-Up>", Extended(152)}, NamedCase{"<Shift-Down>", Extended(160)},
                    NamedCase{"<PgUp>", Extended(73)}, NamedCase{"<PgDn>", Extended(81)},
                    NamedCase{"<Home>", Extended(71)}, NamedCase{"<End>", Extended(79)},
                    NamedCase{"<Ctrl-Home>", Extended(119)}, NamedCase{"<Ctrl-End>", Extended(117)},
                    NamedCase{"<WheelUp>", Extended(173)}, NamedCase{"<WheelDown>", Extended(181)},
                    NamedCase{"<Ctrl-A>", "\x01"}, NamedCase{"<Ctrl-Q>", "\x11"}, NamedCase{"<Ctrl-Z>", "\x1a"}),
    [](const testing::TestParamInfo<NamedCase>& info) { return test_support::TestName(info.param.text); });

TEST(KeyScript, EveryCharacterIsOneKeyAndLineBreaksAreNone) {
  const KeyScriptResult result = ParseKeyScript("1Я\r\n]\n\tz");
  ASSERT_TRUE(result.ok) << result.message;
  // The five are 1, Я, ], the tab and z; neither "\r\n" nor "\n" counts. Я is two bytes in UTF-8
  // but one key, 0x9F.
  EXPECT_EQ(RemainingTokens(result.script).size(), 5u);
  EXPECT_EQ(AllKeys(result.script), "1\x9F]\tz");
}

TEST(KeyScript, MouseTokensShotsAndComments) {
  const KeyScriptResult result =
      ParseKeyScript("<Move 10 20><# move first>\n<Click 1 2><RClick 3 4><MClick 5 6><Shot  out dir/a.png >x"
                     "<Size 1 16384>");
  ASSERT_TRUE(result.ok) << result.message;
  const std::vector<ScriptToken> t = RemainingTokens(result.script);
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(t[0].kind, ScriptToken::Kind::Move);
  EXPECT_EQ(t[0].x, 10);
  EXPECT_EQ(t[0].y, 20);
  EXPECT_EQ(t[1].kind, ScriptToken::Kind::Click);
  EXPECT_EQ(t[1].button, MouseButton::Left);
  EXPECT_EQ(t[2].button, MouseButton::Right);
  EXPECT_EQ(t[3].button, MouseButton::Middle);
  EXPECT_EQ(t[3].x, 5);
  EXPECT_EQ(t[4].kind, ScriptToken::Kind::Shot);
  EXPECT_EQ(t[4].file, "out dir/a.png");  // spaces around the name are not part of it
  EXPECT_EQ(t[5].keys, "x");
  EXPECT_EQ(t[5].line, 2);
  EXPECT_EQ(t[6].kind, ScriptToken::Kind::Size);
  EXPECT_EQ(t[6].x, 1);
  // 16384 is the largest size accepted; the error cases below refuse 16385 and 0.
  EXPECT_EQ(t[6].y, 16384);
}

struct ErrorCase {
  const char* name;
  const char* text;
  const char* where;  // the message starts with LINE:COLUMN
};

class ScriptErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ScriptErrorTest, NamesLineAndColumn) {
  const KeyScriptResult result = ParseKeyScript(GetParam().text);
  EXPECT_FALSE(result.ok);
  // rfind from position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(result.message.rfind(GetParam().where, 0), 0u) << result.message;
  // A failed parse yields no tokens at all, not even the good ones before the error: "ab<Foo>"
  // does not leave a and b to be played.
  EXPECT_TRUE(RemainingTokens(result.script).empty());
}

// Columns count characters from 1, not bytes, and point at the token's "<": after "яя", four bytes
// long, the token stands at 2:3.
INSTANTIATE_TEST_SUITE_P(
    Errors, ScriptErrorTest,
    testing::Values(ErrorCase{"UnknownName", "ab<Foo>", "1:3: unknown token <Foo>"},
                    ErrorCase{"CtrlDigitOnLineTwo", "ab\nяя<Ctrl-1>", "2:3:"},
                    ErrorCase{"NamesAreCaseSensitive", "<Enter><enter>", "1:8:"},
                    ErrorCase{"MoveWithOneNumber", "<Move 1>", "1:1:"},
                    ErrorCase{"ClickAtANegativePosition", "<Click 1 -2>", "1:1:"},
                    ErrorCase{"MoveWithThreeNumbers", "<Move 1 2 3>", "1:1:"},
                    ErrorCase{"ShotWithoutAFile", "x <Shot>", "1:3:"},
                    ErrorCase{"ShotOfSpacesOnly", "<Shot   >", "1:1: unknown token"},
                    ErrorCase{"UnclosedName", "x\n<Enter", "2:1: unclosed"},
                    ErrorCase{"CharacterOutsideTheCodePage", "a\n€", "2:1:"},
                    ErrorCase{"InvalidUtf8", "\xFF", "1:1:"}, ErrorCase{"EmptyName", "<>", "1:1:"},
                    ErrorCase{"SizeZero", "<Size 0 10>", "1:1:"},
                    ErrorCase{"SizeBeyondTheLargest", "<Size 10 16385>", "1:1:"},
                    ErrorCase{"SizeWithOneNumber", "<Size 10>", "1:1:"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(KeyScript, ALongLineKeepsItsColumnsAndItsEnd) {
  // 100,000 "<" keys on one line: every token, then the columns after them,
  // and a "<" whose ">" is only on the next line is unclosed.
  std::string line;
  // Each "<lt>" is four characters, so the line is 400,000 long and whatever follows starts at
  // column 400001.
  for (int i = 0; i < 100000; ++i) line += "<lt>";
  KeyScriptResult result = ParseKeyScript(line + "x\n<Esc>");
  ASSERT_TRUE(result.ok) << result.message;
  const std::vector<ScriptToken> tokens = RemainingTokens(result.script);
  ASSERT_EQ(tokens.size(), 100002u);
  EXPECT_EQ(tokens[100000].column, 400001);
  EXPECT_EQ(tokens[100001].line, 2);
  result = ParseKeyScript(line + "<Enter\n>");
  EXPECT_EQ(result.message.rfind("1:400001: unclosed", 0), 0u) << result.message;
  result = ParseKeyScript(line + "<Foo>");
  EXPECT_EQ(result.message.rfind("1:400001: unknown token <Foo>", 0), 0u) << result.message;
}

TEST(KeyScript, ADirectoryIsNotAScript) {
  const KeyScriptResult result = ReadKeyScript(testing::TempDir());
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("cannot read the key script"), std::string::npos);
}

}  // namespace
}  // namespace loghouse

namespace loghouse {
namespace {

// A script of ten million keys costs its text, checked and played: the
// child's peak memory grows by far less than a token's worth per key.
TEST(KeyScriptCost, ALongScriptCostsItsTextAndNoMore) {
  int results[2];
  ASSERT_EQ(::pipe(results), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The peak is a high-water mark that does not fall, so the cost is measured in a separate
  // process. The child leaves through _exit and never runs on into the parent's checks or the
  // remaining tests.
  if (child == 0) {
    std::string text(10'000'000, 'x');
    text += "<Enter>\n<Esc>";
    // Taken once the text exists, so its ten megabytes are not part of the growth. Moving the text
    // into the parser below avoids a copy that would be.
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    KeyScriptResult result = ParseKeyScript(std::move(text));
    long played = 0;
    // Tokens are pulled one at a time into the same variable; collecting them with RemainingTokens
    // would itself raise the peak being measured.
    for (ScriptToken token; NextScriptToken(result.script, token);) ++played;
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    // A count of -1 stands for a failed parse and fails the parent's comparison.
    const long figures[2] = {result.ok ? played : -1, after.ru_maxrss - before.ru_maxrss};
    ::_exit(::write(results[1], figures, sizeof figures) == sizeof figures ? 0 : 1);
  }
  long figures[2] = {0, 0};
  // Two longs are far below the size a pipe writes atomically, so one read gets both.
  ASSERT_EQ(::read(results[0], figures, sizeof figures), ssize_t(sizeof figures));
  ::waitpid(child, nullptr, 0);
  ::close(results[0]);
  ::close(results[1]);
  // Ten million x keys plus <Enter> and <Esc>; the line break between them adds none.
  EXPECT_EQ(figures[0], 10'000'002);
  // ru_maxrss is in kilobytes on Linux, so the limit is 50 MB, about five bytes per key: less than
  // one 64-bit pointer each.
  EXPECT_LT(figures[1], 50 * 1024) << "kilobytes above the text";
}

}  // namespace
}  // namespace loghouse
