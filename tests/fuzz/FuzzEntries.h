#pragma once
// The fuzzed readers of outside text, each fed a byte buffer through the function the game reads it
// with. Shared by the libFuzzer targets (fuzz/, clang, one target each) and the corpus replay test (g++,
// all of them). Each reader lives in tests/fuzz/targets/ and registers itself by name:
//
//   save_record   byte 0 picks a save key, the rest is its stored text; the records are loaded,
//                 repaired, written back and loaded again
//   config_table  byte 0 picks a table (or configuration asset), the rest is its file; the table's
//                 registry loads it as at start-up
//   template      a template text, compiled, instantiated, written out and compiled again (the fuzz
//                 target knows the component types up to data/; the replay test knows them all)
//   stage_layout  a stage's layout document, read as new and over a loaded layout
//   host_message  "receiver\nmethod\nargument", posted and delivered as the host's message; the
//                 argument is also the host's answer to the memory query

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace fuzz {

using Entry = void (*)(const uint8_t* data, size_t size);

struct Target {
    std::string name;
    Entry run;
};

/// Adds a target (from a static initialiser); true.
bool Register(std::string name, Entry run);
/// Every registered target, sorted by name.
std::vector<Target> Targets();
/// The target of that name, or null.
const Target* FindTarget(std::string_view name);

// ---- shared by the targets

/// One engine for the whole process (only one may run at a time), its log quiet: bad input is
/// logged by the thousand.
engine::Engine& World();
/// An empty assets folder of this process, for the readers that take their text from a file.
const std::filesystem::path& Scratch();
/// Whether the packaged tables are the ones loaded (the table target loads its own in their place).
bool& PackagedTablesLoaded();
/// The bytes as text.
inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
