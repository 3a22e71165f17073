// Fuzz target: the preference loader. Each input is the store's file at start-up; the store must
// load it or set it aside, and then keep what it holds: after one write, a second store opened on
// the saved file reads exactly the same keys and values.
#include "engine/prefs.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "overlay_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::OverlayFiles files;
    const std::string path = "/store/prefs.json";
    files.put(path, std::string(reinterpret_cast<const char*>(data), size));
    auto quiet = [](const std::string&) {};
    eng::PrefStore store(files, path, quiet);
    // What the game reads at every start.
    (void)store.getInt("MaxLevel");
    (void)store.getInt("BrainX");
    (void)store.getString("level1");
    (void)store.hasKey("Translate");
    store.setInt("BrainX", 7);
    eng::PrefStore again(files, path, quiet);
    if (again.all() != store.all()) std::abort();  // a saved store reads back as it was
    return 0;
}
