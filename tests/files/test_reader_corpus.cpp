// Every seed, grown corpus file and past finding of the readers' fuzzing, replayed through
// the entries the harnesses call: no input may crash, hang or break what must hold.
#include <gtest/gtest.h>

#include "fuzz/entries/FuzzEntries.h"
#include "support/ProgramFixture.h"

using fuzzentry::Reader;

class ReaderCorpus : public ProgramTest, public ::testing::WithParamInterface<Reader> {};

TEST_P(ReaderCorpus, EveryInputHolds) {
  const fuzzentry::ReplayResult r = fuzzentry::ReplayCorpus(GetParam());
  EXPECT_GT(r.inputs, 0) << "no corpus for " << fuzzentry::ReaderName(GetParam());
  EXPECT_EQ(r.failures, "");
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderCorpus, ::testing::Values(Reader::Project, Reader::Dxf, Reader::Picture),
                         [](const auto& info) { return std::string(fuzzentry::ReaderName(info.param)); });
