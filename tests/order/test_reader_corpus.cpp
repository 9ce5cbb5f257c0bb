// The readers of this folder against their fuzzing corpora and past findings.
#include "support/ReaderCorpus.h"

INSTANTIATE_TEST_SUITE_P(Readers, ReaderCorpus, ::testing::Values(Reader::Cost, Reader::Profile, Reader::Order), ReaderCorpusName);
