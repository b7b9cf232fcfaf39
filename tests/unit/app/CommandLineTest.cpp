/*
 * Runs a table of command lines through AnswerCommandLine and checks the status and what is
 * written to each stream.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, AnswersItsOptionsAndRefusesOthers) {
  struct Case {
    std::vector<const char*> args;
    // Empty for the bare program name, which gets no answer and leaves both streams silent;
    // otherwise 0 for an answered option and 2 for a refused one.
    std::optional<int> status;
    std::string out, err;  // the start of what each stream says
  };
  const std::string usage = "Usage: quilm";
  for (const Case& c : {Case{{"quilm"}, std::nullopt, "", ""},
                        Case{{"quilm", "--version"}, 0, std::string("quilm ") + GameVersion() + "\n", ""},
                        Case{{"quilm", "--help"}, 0, usage, ""},
                        Case{{"quilm", "-h"}, 0, usage, ""},
                        Case{{"quilm", "--fly"}, 2, "", "quilm: unknown option '--fly'\n" + usage},
                        Case{{"quilm", "--version", "level2"}, 2, "", "quilm: unknown option 'level2'\n" + usage},
                        Case{{"quilm", ""}, 2, "", "quilm: unknown option ''\n" + usage}}) {
    std::ostringstream out, err;
    EXPECT_EQ(AnswerCommandLine(static_cast<int>(c.args.size()), c.args.data(), out, err), c.status) << c.args.back();
    // Only as many characters as the case gives are compared, so "Usage: quilm" stands for the
    // whole help text. An empty expectation would match any output this way, which is why
    // emptiness is compared separately below.
    EXPECT_EQ(out.str().substr(0, c.out.size()), c.out) << c.args.back();
    EXPECT_EQ(err.str().substr(0, c.err.size()), c.err) << c.args.back();
    EXPECT_EQ(out.str().empty(), c.out.empty()) << c.args.back();
    EXPECT_EQ(err.str().empty(), c.err.empty()) << c.args.back();
  }
}

}  // namespace
