#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Keeps files in memory, so that a save measures building the document alone.
class MemoryFiles final : public eng::FileSystem {
  public:
    std::optional<std::string> read(const std::string& path) override {
        auto it = files_.find(path);
        return it == files_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool writeDurably(const std::string& path, std::string_view data, std::string*) override {
        files_[path] = std::string(data);
        return true;
    }
    bool rename(const std::string&, const std::string&) override { return false; }
    bool exists(const std::string& path) override { return files_.count(path) != 0; }
    bool makeDirs(const std::string&) override { return true; }
    std::vector<std::string> listFiles(const std::string&) override { return {}; }

  private:
    std::map<std::string, std::string> files_;
};

// One save of a store of N keys: linear in N (it was quadratic once, through an
// insertion-ordered JSON object that looked up every key it added).
void BM_SaveManyKeys(benchmark::State& state) {
    MemoryFiles files;
    std::string doc = "{\"version\": 1, \"values\": {";
    for (int64_t n = 0; n < state.range(0); ++n)
        doc += (n ? ",\"level" : "\"level") + std::to_string(n) + "\": \"true\"";
    files.writeDurably("prefs.json", doc + "}}", nullptr);
    eng::PrefStore store(files, "prefs.json");
    int hints = 0;
    for (auto _ : state) store.setInt("BrainX", ++hints);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveManyKeys)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity(benchmark::oN);

}  // namespace
