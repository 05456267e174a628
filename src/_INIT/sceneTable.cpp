#include "src/_INIT/sceneTable.hpp"

#include "src/dev/uiTest.hpp"
#include "src/ui/dialog/alert.hpp"
#include "src/ui/dialog/confirm.hpp"

namespace vemdrel {

std::vector<SceneModule> sceneTable() {
    return {
        sceneModule<UiTest>("src.uiTest"),

        sceneModule<AlertDialog>("src.ui.dialog.alert"),
        sceneModule<ConfirmDialog>("src.ui.dialog.confirm"),
    };
}

} // namespace vemdrel
