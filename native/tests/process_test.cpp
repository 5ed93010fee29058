/*
 * Runs small shell scripts through run_process() to check what it reports and how it enforces its
 * limits on time and output. A program that was stopped still gives an outcome, with flags set; an
 * error means it was not started.
 */
#include "base/process.h"

#include <gtest/gtest.h>

namespace ovl {
namespace {

using std::chrono::milliseconds;

Result<ProcessOutcome> shell(const std::string& script, milliseconds limit,
                             const OutputLimits& limits = {}) {
  return run_process({"/bin/sh", "-c", script}, limit, limits);
}

TEST(Process, TakesBothOutputsAndTheExitCode) {
  auto ran = shell("printf out; printf err >&2; exit 3", milliseconds(10000));
  ASSERT_TRUE(ran) << ran.error();
  EXPECT_EQ(ran->exit_code, 3);
  EXPECT_EQ(ran->out, "out");
  EXPECT_EQ(ran->err, "err");
  EXPECT_FALSE(ran->timed_out);
  EXPECT_FALSE(ran->wrote_too_much);

  // The program must be given by its path; a bare name is not looked up.
  EXPECT_FALSE(run_process({"sh", "-c", "true"}, milliseconds(1000)));
  EXPECT_FALSE(run_process({"/no/such/program"}, milliseconds(1000)));
}

TEST(Process, StopsAProgramPastItsTimeOrOutputAndKeepsTheEndOfItsErrors) {
  // The child's child holds the pipes too: the whole group is ended.
  auto slow = shell("sleep 30 & sleep 30", milliseconds(200));
  ASSERT_TRUE(slow) << slow.error();
  EXPECT_TRUE(slow->timed_out);
  EXPECT_EQ(slow->signal, SIGKILL);

  OutputLimits small;
  small.out_bytes = 1000;
  auto loud = shell("while :; do echo yyyyyyyyyy; done", milliseconds(10000), small);
  ASSERT_TRUE(loud) << loud.error();
  EXPECT_TRUE(loud->wrote_too_much);
  EXPECT_FALSE(loud->timed_out);
  // The limit is 1000 bytes, but the output kept may run past it, so the bound is loose.
  EXPECT_LE(loud->out.size(), 70000u);

  OutputLimits kept;
  kept.err_kept = 10;
  auto errors = shell(
      "i=0; while [ $i -lt 2000 ]; do echo line$i >&2; i=$((i+1)); done; "
      "echo last >&2",
      milliseconds(10000), kept);
  ASSERT_TRUE(errors) << errors.error();
  EXPECT_EQ(errors->exit_code, 0);
  // The last 10 bytes would be "1999\nlast\n"; the cut line at the front is dropped.
  EXPECT_EQ(errors->err, "last\n");
}

}  // namespace
}  // namespace ovl
