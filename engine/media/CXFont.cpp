#include "engine/media/CXFont.h"

#include "stage/label.h"

namespace qv {

bool CXFont::Setup(CXID id, const CXString& fileName) {
    if (Is_Ready_To_Use()) return false;
    // The trial label is not kept: the end-of-frame release frees it.
    if (stage::Label::create(fileName.Get_Std_String(), " - ") == nullptr || !Enter_Ready()) return false;
    Record_File(id, fileName);
    return true;
}

}  // namespace qv
