// The openings editor of main-menu item 3 and the dialog of one opening.
#include "base/keys.h"
#include "editor/house_editor.h"

namespace loghouse {

// The dialog comes with the openings editor; until then an opening's sheet
// shows nothing and the data sheet goes on.
void OpeningDialog(HouseEditor&, int, unsigned char& key) { key = keys::kEsc; }

}  // namespace loghouse
