// Reads a preference store file as the kill test sees it after a kill: prints its "MaxLevel"
// (0 when absent) and exits 0, or says what is wrong and exits 1. A missing file prints
// "absent" (nothing was saved yet).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_probe PREFS_JSON\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::printf("absent\n");
        return 0;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || doc.value("version", 0) != 1 ||
        !doc.contains("values") || !doc["values"].is_object()) {
        std::fprintf(stderr, "%s: not a preference store (%zu bytes): %.200s\n", argv[1],
                     text.size(), text.c_str());
        return 1;
    }
    const auto& values = doc["values"];
    auto max = values.find("MaxLevel");
    if (max != values.end() && !max->is_number_integer()) {
        std::fprintf(stderr, "%s: MaxLevel is not a number: %s\n", argv[1], max->dump().c_str());
        return 1;
    }
    std::printf("%d\n", max == values.end() ? 0 : max->get<int>());
    return 0;
}
