#include "services/AnalyticsFiles.h"

#include "engine/files.h"
#include "engine/world.h"

namespace trickery {

void AnalyticsFiles::append(eng::World& world, const std::string& file, const std::string& line) {
    if (folder.empty()) return;
    std::string path = folder + "/" + file;
    std::string data = world.files().read(path).value_or("") + line + "\n";
    std::string error;
    if (!world.files().writeDurably(path, data, &error)) world.log("analytics: " + error);
}

}  // namespace trickery
