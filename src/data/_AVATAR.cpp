/*
 * Builds the portrait table and, in the same pass, each gender's id list from the file names.
 */
#include "src/data/_AVATAR.hpp"

namespace vemdrel {

AvatarTable::AvatarTable() {
    const auto add = [this](Gender gender, std::vector<int>& group, const std::string& file) {
        data.append({.id = data.size() + 1, .gender = gender, .pic = "img/avatar/" + file + ".png"});
        group.push_back(data.size());
    };
    // Position sets the id: "m/1" comes third and so is AvatarTable::kDefault; a new file belongs
    // at the end.
    for (const char* file : {"f/1", "m/4", "m/1", "n/3", "f/2", "f/4", "m/2", "n/2", //
                             "f/3", "m/6", "m/3", "f/5", "m/5", "n/1", "f/9", "f/8"}) {
        switch (file[0]) {
        case 'm': add(Gender::male, m, file); break;
        case 'f': add(Gender::female, f, file); break;
        default: add(Gender::neutral, n, file);
        }
    }
}

} // namespace vemdrel
