// The entries the fuzzing harnesses and the corpus replay share: each takes the bytes of
// one outside input, gives them to the reader the program uses for that input, then
// checks what must hold after any input. The program's windows and the fake services
// must exist (the harness's start or the test main makes them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzentry {

// Every reader an entry exists for, by the name its corpus folder has.
enum class Reader { Project, Dxf, Picture, Gcode, RoutScript, Config, Cost, Profile, Order };
constexpr Reader AllReaders[] = {Reader::Project, Reader::Dxf,  Reader::Picture, Reader::Gcode, Reader::RoutScript,
                                 Reader::Config,  Reader::Cost, Reader::Profile, Reader::Order};
const char* ReaderName(Reader reader);

// The entries reset only the store slots earlier inputs may have written; after other
// code has used the stores, this makes the next entry empty them whole.
void StoresMayBeDirty();

// Runs the input through the reader; empty when everything held, else what broke.
std::string Run(Reader reader, const uint8_t* data, std::size_t size);

// The ".cad" project file: open, merge in front or at the end, append from the library
// and the dialog's preview, each on the same small drawing; the input as it stands and
// with its checksum line made to agree, so that the reader's sections are reached.
std::string ProjectFile(const uint8_t* data, std::size_t size);
// File > Import .DXF.
std::string DxfFile(const uint8_t* data, std::size_t size);
// File > Load Background .BMP with the input as a ".bmp" and as a ".jpg" file.
std::string PictureFile(const uint8_t* data, std::size_t size);
// File > Import G-Code, and the line reader with the lathe's and the swapped axes.
std::string GcodeFile(const uint8_t* data, std::size_t size);
// The rout script read back by the milling and the lathe G-code writers.
std::string RoutScriptFile(const uint8_t* data, std::size_t size);
// "config.txt", read at start-up, then written as SAVE writes it.
std::string ConfigFile(const uint8_t* data, std::size_t size);
// "cost.txt".
std::string CostFile(const uint8_t* data, std::size_t size);
// "profile.txt".
std::string ProfileFile(const uint8_t* data, std::size_t size);
// The order server's replies during one order exchange. The input is a list of
// events: a byte n below 0xF0 is a reply of the next n bytes (cut short by the input's
// end); 0xF0 the peer closing, 0xF1 a time-out, 0xF2 a reset connection, 0xF3 a
// refused connect; other bytes are skipped. The input's end is the peer closing.
std::string OrderReplies(const uint8_t* data, std::size_t size);

}  // namespace fuzzentry

namespace fuzzentry {

// The replay of a reader's corpus (fuzz/corpus/<name>) and past findings
// (fuzz/crashers/<name>) in the source tree named by ZENTOVA_SOURCE_DIR. The findings
// all go through the menu commands too, the corpus as the fuzzer chose.
struct ReplayResult {
  int inputs = 0;
  std::string failures;  // one line per input that broke a check: file and reason
};
ReplayResult ReplayCorpus(Reader reader);

}  // namespace fuzzentry
