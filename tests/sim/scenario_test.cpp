/*
 * Feeds short scripts to parseScenario and checks the list of steps, or the error text, that comes
 * back. No scenario is run here, so the expectations hold for the parser alone. A good script
 * gives one step for each line that is neither blank nor a comment, in the order written, with the
 * operands spread over fields such as key, type, value and args. A bad one gives a false result
 * and an error that starts with the number of the line at fault. A serve step that names a file
 * has it read during parsing, from the folder passed as the third argument.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "adconfig/agame_utils.hpp"
#include "adconfig/string_cipher.hpp"
#include "sim/scenario.hpp"

namespace sim {
namespace {

TEST(ScenarioParseTest, ReadsEveryStepKind) {
  const char* text = R"(# a run from the start
set coin int 500
set name string Rail Runner
start
frames 30
seconds 1.5
swipe left
tap
tap 100 200
press 10 20
release 30 40
button startbutton
timescale 0.5
expect Playermuving.speedmuving == 15 ~ 0.01
expect UImanager.coin >= 3
snapshot
)";
  std::string error;
  const auto s = parseScenario(text, error);
  // The result is dereferenced from here on, so a failed parse has to end the test at once and
  // show the parser's error.
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->steps.size(), 15u);
  EXPECT_EQ(s->steps[0].kind, Step::Kind::Set);
  // Lines count from 1 and the comment line is counted too, though it gives no step: steps[n]
  // stands on line n + 2.
  EXPECT_EQ(s->steps[0].line, 2);
  EXPECT_EQ(s->steps[1].value, "Rail Runner");
  EXPECT_EQ(s->steps[6].x, -1) << "a bare tap is at the screen centre";
  EXPECT_EQ(s->steps[7].y, 200);
  // The exact compare needs the parser to keep a double; 0.01 rounded through a float would differ
  // from the literal.
  EXPECT_EQ(s->steps[12].tolerance, 0.01);
  EXPECT_EQ(s->steps[12].type, "==");
  EXPECT_EQ(s->steps[13].tolerance, 0);
}

TEST(ScenarioParseTest, ReadsTheStagingSteps) {
  const char* text = R"(place thanhchanthap -2.5 30
place toa 0 40 1.2
clear track
give magnet
field Playermuving.isplay true
field Playermuving.delayleftright false
put runner 0 0.8 50
put runner 0 0.8 50 1 2 3
seed 42
expect sounds has coin
)";
  std::string error;
  const auto s = parseScenario(text, error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->steps.size(), 10u);
  EXPECT_EQ(s->steps[0].kind, Step::Kind::Place);
  // The template's name is not among the args, which hold only the numbers: X and AHEAD, then Y
  // when it is given.
  EXPECT_EQ(s->steps[0].args, (std::vector<double>{-2.5, 30}));
  EXPECT_EQ(s->steps[1].args.size(), 3u) << "a given height";
  EXPECT_EQ(s->steps[2].kind, Step::Kind::ClearTrack);
  EXPECT_EQ(s->steps[3].key, "magnet");
  EXPECT_EQ(s->steps[4].kind, Step::Kind::Field) << "a class-wide field";
  EXPECT_EQ(s->steps[5].kind, Step::Kind::Field) << "an instance field, known before any scene runs";
  // The three velocities follow the position in the same list, so a put has either 3 or 6 args.
  EXPECT_EQ(s->steps[7].args.size(), 6u);
  EXPECT_EQ(s->steps[8].number, 42);
  EXPECT_EQ(s->steps[9].type, "has");
}

TEST(ScenarioParseTest, AnExpectedTextInQuotesHoldsSpaces) {
  std::string error;
  // The compiler removes one level of escapes first: the third line reaches the parser as "say
  // \"hi\"", and the parser must turn each \" into a plain quote. The first line also has a
  // comment after its closing quote, and the second a tolerance, neither of which may end up in
  // the value.
  const auto s = parseScenario(
      "expect ui.showsown.text == \"Sound On\"   # a label\n"
      "expect ui.buy.text != \"BUY 10000\" ~ 0\n"
      "expect ui.name.text == \"say \\\"hi\\\"\"\n"
      "expect \"ui.two words.text\" == \"\"\n"
      "set name string \"as written\"\n",
      error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->steps.size(), 5u);
  EXPECT_EQ(s->steps[0].value, "Sound On");
  EXPECT_EQ(s->steps[1].value, "BUY 10000");
  EXPECT_EQ(s->steps[1].type, "!=");
  EXPECT_EQ(s->steps[2].value, "say \"hi\"");
  EXPECT_EQ(s->steps[3].key, "ui.two words.text");
  EXPECT_EQ(s->steps[3].value, "");
  EXPECT_EQ(s->steps[4].value, "\"as written\"") << "a set string runs to the end of the line, quotes and all";
}

TEST(ScenarioParseTest, BadLinesNameTheirLineAndFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"frames ten", "line 1: frames needs one number of 0 or more"},
      {"\n\nswipe sideways", "line 3: swipe needs left, right, up or down"},
      {"expect a =~ 3", "line 1: expect operator must be one of == != < <= > >= has lacks, not =~"},
      {"expect a == 3 ~ x", "line 1: expect tolerance is written ~ NUMBER"},
      {"set coin int many", "line 1: set int needs a 32-bit whole number, not many"},
      {"set coin int 2.5", "line 1: set int needs a 32-bit whole number, not 2.5"},
      {"set coin int 99999999999", "line 1: set int needs a 32-bit whole number, not 99999999999"},
      {"set speed float 1e99", "line 1: set float needs a number, not 1e99"},
      {"fly away", "line 1: unknown step fly"},
      {"frames 2.5", "line 1: frames needs a whole number"},
      {"seconds 1e30", "line 1: seconds is more than a billion"},
      {"place toa 0", "line 1: place needs TEMPLATE X AHEAD [Y]"},
      {"place toa left 20", "line 1: place needs TEMPLATE X AHEAD [Y]"},
      {"clear all", "line 1: clear is written clear track"},
      {"give wings", "line 1: give needs one of magnet, sneakers, x2, flight, jetpack, hoverboard, box, key"},
      {"field Playermuving.nosuchfield 1", "line 1: no class-wide or instance field named Playermuving.nosuchfield"},
      {"field Nobody.isplay 1", "line 1: no class-wide or instance field named Nobody.isplay"},
      {"field speedmuving 1", "line 1: field needs Class.field VALUE"},
      {"put runner 1 2", "line 1: put needs runner X Y Z [VX VY VZ]"},
      {"put chaser 1 2 3", "line 1: put needs runner X Y Z [VX VY VZ]"},
      {"seed -1", "line 1: seed needs a whole number from 0 to 4294967295"},
      {"seed 1.5", "line 1: seed needs a whole number from 0 to 4294967295"},
      {"serve http://a/b", "line 1: serve needs URL FILE, URL enciphered FILE or URL fail"},
      {"serve http://a/b plain doc.xml", "line 1: serve needs URL FILE, URL enciphered FILE or URL fail"},
      {"serve http://a/b no-such-file.png", "line 1: serve: no-such-file.png does not exist"},
      {"installed", "line 1: installed needs one package name"},
      {"installed a b", "line 1: installed needs one package name"},
      {"relaunch now", "line 1: relaunch takes nothing"},
      {"expect a == \"Sound On", "line 1: expect: a quoted text needs its closing quote"},
      {"expect a == \"Sound\"On", "line 1: expect: a quoted text needs its closing quote"},
      {"expect a == Sound On", "line 1: expect needs KEY OP VALUE [~ TOLERANCE]"},
      {"expect a \"two\\nlines\" b", "line 1: expect operator must be one of == != < <= > >= has lacks, not \"two\\nlines\""},
  };
  for (const auto& [text, expected] : cases) {
    // A fresh string for each case, so a message left by the case before cannot pass for this
    // one's.
    std::string error;
    EXPECT_FALSE(parseScenario(text, error)) << text;
    EXPECT_EQ(error, expected);
  }
}

TEST(ScenarioParseTest, ServedFilesAreReadBesideTheScenarioAndDocumentsEnciphered) {
  // mkdtemp writes the folder's real name over the X's, so this must be a writable array, and the
  // path may be read from it only after the call.
  char pattern[] = "/tmp/railrun-scenario-XXXXXX";
  ASSERT_TRUE(mkdtemp(pattern));
  const std::filesystem::path folder = pattern;
  const std::string document = "<AdConfig><IDs BackFillEnabled=\"true\"/></AdConfig>";
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the parser opens it.
  std::ofstream(folder / "doc.xml") << document;
  std::string error;
  const auto s = parseScenario(
      "serve http://a/doc.txt doc.xml\n"
      "serve http://a/doc.txt enciphered doc.xml\n"
      "serve http://a/gone.png fail\n"
      "installed com.example.app\n"
      "relaunch\n",
      error, folder);
  // Removed before the first assertion that could leave the test, so a failed parse leaves no
  // folder behind. The byte checks below still work because the steps hold the files' contents,
  // not their paths.
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->steps.size(), 5u);
  EXPECT_EQ(s->steps[0].key, "http://a/doc.txt");
  EXPECT_EQ(std::string(s->steps[0].bytes.begin(), s->steps[0].bytes.end()), document);
  const std::string enciphered(s->steps[1].bytes.begin(), s->steps[1].bytes.end());
  // Without this, a parser that ignored the word enciphered could go unnoticed if decrypting plain
  // text gave it back unchanged.
  EXPECT_NE(enciphered, document);
  EXPECT_EQ(StringCipher::Decrypt(enciphered, AGameUtils::Cipher_Passwords()).text, document)
      << "enciphered with the game's own pass phrase";
  EXPECT_EQ(s->steps[2].type, "fail");
  EXPECT_TRUE(s->steps[2].bytes.empty());
  EXPECT_EQ(s->steps[3].kind, Step::Kind::Installed);
  EXPECT_EQ(s->steps[3].key, "com.example.app");
  EXPECT_EQ(s->steps[4].kind, Step::Kind::Relaunch);
}

}  // namespace
}  // namespace sim
