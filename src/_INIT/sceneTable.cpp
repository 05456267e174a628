#include "src/_INIT/sceneTable.hpp"

#include "src/dev/uiTest.hpp"
#include "src/ui/dialog/alert.hpp"
#include "src/ui/dialog/collect.hpp"
#include "src/ui/dialog/confirm.hpp"
#include "src/ui/dialog/levelup.hpp"

namespace vemdrel {

std::vector<SceneModule> sceneTable() {
    return {
        sceneModule<UiTest>("src.uiTest"),

        sceneModule<AlertDialog>("src.ui.dialog.alert"),
        sceneModule<CollectDialog>("src.ui.dialog.collect"),
        sceneModule<LevelupDialog>("src.ui.dialog.levelup"),
        sceneModule<ConfirmDialog>("src.ui.dialog.confirm"),
    };
}

} // namespace vemdrel
