// Every seed, grown corpus file and past finding of the readers' fuzzing, replayed through
// the entries the harnesses call: no input may crash, hang or break what must hold.
// Included by one file of each reader's test binary, which names its readers with
// INSTANTIATE_TEST_SUITE_P(Readers, ReaderCorpus, ::testing::Values(...), ReaderCorpusName).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "fuzz/entries/FuzzEntries.h"
#include "support/ProgramFixture.h"

using fuzzentry::Reader;

class ReaderCorpus : public ProgramTest, public ::testing::WithParamInterface<Reader> {};

inline std::string ReaderCorpusName(const ::testing::TestParamInfo<Reader>& info) {
  return fuzzentry::ReaderName(info.param);
}

TEST_P(ReaderCorpus, EveryInputHolds) {
  const fuzzentry::ReplayResult r = fuzzentry::ReplayCorpus(GetParam());
  EXPECT_GT(r.inputs, 0) << "no corpus for " << fuzzentry::ReaderName(GetParam());
  EXPECT_EQ(r.failures, "");
}
