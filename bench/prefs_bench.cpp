#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/files.h"
#include "engine/prefs.h"

namespace {

// A store the size of a finished game: sixty-one level flags plus the counters and switches.
void fillLikeTheGame(eng::PrefStore& store) {
    for (int n = 0; n <= 60; ++n) store.setString("level" + std::to_string(n), "true");
    for (const char* key :
         {"BrainX", "MaxLevel", "Translate", "Sound", "Music", "Vibration", "Keys", "RegionType"}) {
        store.setInt(key, 0);
    }
    for (int n = 0; n < 11; ++n) store.setInt("extra" + std::to_string(n), n);
}

void BM_DurableWrite(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "prefs_bench.XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        state.SkipWithError("cannot create a temporary directory");
        return;
    }
    {
        eng::PrefStore store(eng::hostFileSystem(), dir + "/prefs.json");
        fillLikeTheGame(store);
        state.counters["keys"] = static_cast<double>(store.all().size());
        int hints = 0;
        for (auto _ : state) store.setInt("BrainX", ++hints);  // a change, so it reaches disk
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DurableWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
