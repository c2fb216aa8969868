// The test harness's own rules: how a test program ends when a test skips or
// fails (test_main.cpp), when a case needs a virtual X display that cannot
// start (xvfb_server.h), and when a rerun on one misses a test
// (xvfb_rerun.h). Breaking any of them would leave ctest green, so each is
// shown here on this very program, rerun as a child with chosen subject
// tests and a chosen environment.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/xvfb_rerun.h"
#include "tests/support/xvfb_server.h"

namespace {

// Set only in the children that the table starts.
constexpr char kSubjectVariable[] = "NERQ_HARNESS_SUBJECT";

bool InAChild() {
    return qEnvironmentVariable(kSubjectVariable) == "1";
}

// The subjects: each does what its name says in a child of the table, and
// passes at once in any other run, which must not read as skipped or failed.
TEST(HarnessSubject, Skips) {
    if (InAChild()) {
        GTEST_SKIP() << "a subject's skip";
    }
}

TEST(HarnessSubject, Fails) {
    if (InAChild()) {
        ADD_FAILURE() << "a subject's failure";
    }
}

TEST(HarnessSubject, NeedsX) {
    if (InAChild()) {
        const XvfbServer server(24);
        REQUIRE_RUNNING(server);
    }
}

TEST(HarnessSubject, RerunsATestThatDoesNotExist) {
    if (InAChild()) {
        RerunOnXvfb({"No.SuchTest"});
    }
}

// ctest's SKIP_RETURN_CODE, and test_main's code for "passed, some skipped".
constexpr int kSkipped = 77;

// What the child has of Xvfb.
enum class Xvfb {
    AsThisRun,              // this run's PATH and NERQ_REQUIRE_XVFB
    OffPathAndRequired,     // no Xvfb on PATH, NERQ_REQUIRE_XVFB=1
    OffPathAndNotRequired,  // no Xvfb on PATH, NERQ_REQUIRE_XVFB unset
};

struct Rule {
    const char* rule;
    const char* subjects;  // the child's --gtest_filter
    Xvfb xvfb;
    int exitCode;
    const char* printed;  // in a line of the child's standard output
    // The child shows the rule only where a virtual X server starts; where
    // none does, it skips, as the subject's own rerun does.
    bool needsAServer = false;
};

TEST(HarnessRules, EachRuleShowsInHowAChildOfThisProgramEnds) {
    const Rule rules[] = {
        {"a program whose tests passed but one skipped exits 77", "HarnessSubject.Skips",
         Xvfb::AsThisRun, kSkipped, "[  SKIPPED ] HarnessSubject.Skips"},
        {"a skip beside a failure exits 1, not 77", "HarnessSubject.Skips:HarnessSubject.Fails",
         Xvfb::AsThisRun, 1, "[  FAILED  ] HarnessSubject.Fails"},
        {"with NERQ_REQUIRE_XVFB=1 and no Xvfb, a case that needs X fails", "HarnessSubject.NeedsX",
         Xvfb::OffPathAndRequired, 1, "Xvfb is not installed (NERQ_REQUIRE_XVFB=1)"},
        {"without NERQ_REQUIRE_XVFB and no Xvfb, a case that needs X skips",
         "HarnessSubject.NeedsX", Xvfb::OffPathAndNotRequired, kSkipped,
         "[  SKIPPED ] HarnessSubject.NeedsX"},
        {"a rerun on X of a test that does not exist fails",
         "HarnessSubject.RerunsATestThatDoesNotExist", Xvfb::AsThisRun, 1,
         "No.SuchTest did not run and pass on X", true},
    };
    const QTemporaryDir noPrograms;  // a PATH without Xvfb
    ASSERT_TRUE(noPrograms.isValid());
    std::vector<std::string> notShown;
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.rule);
        QProcessEnvironment environment = OffscreenEnvironment();
        environment.insert(kSubjectVariable, "1");
        if (r.xvfb != Xvfb::AsThisRun) {
            environment.insert("PATH", noPrograms.path());
            environment.remove("NERQ_REQUIRE_XVFB");
        }
        if (r.xvfb == Xvfb::OffPathAndRequired) {
            environment.insert("NERQ_REQUIRE_XVFB", "1");
        }
        const ChildRun run = RunChildIn(environment, QCoreApplication::applicationFilePath(),
                                        {QString("--gtest_filter=") + r.subjects});
        const std::string out = Joined(run.out);
        const std::string seen = out + run.err;
        ASSERT_TRUE(run.started);
        ASSERT_TRUE(run.finished) << seen;
        EXPECT_FALSE(run.crashed) << seen;
        if (r.needsAServer && run.exitCode == kSkipped) {
            if (XvfbRequired()) {
                ADD_FAILURE() << "no virtual X server started (NERQ_REQUIRE_XVFB=1)\n" << seen;
            } else {
                notShown.push_back(r.rule);
            }
            continue;
        }
        EXPECT_EQ(run.exitCode, r.exitCode) << seen;
        EXPECT_TRUE(out.find(r.printed) != std::string::npos) << "no \"" << r.printed << "\" in\n"
                                                              << seen;
    }
    if (!notShown.empty()) {
        GTEST_SKIP() << "no virtual X server started for: " << Joined(notShown);
    }
}

}  // namespace
