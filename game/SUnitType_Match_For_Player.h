#pragma once

namespace qv {

// The kind of unit a computer player wants in place of one of its units.
struct SUnitType_Match_For_Player {
    bool archer = false;
    bool unused = false;  // carried in the record, never read by the choice
    bool cavalry = false;
    int weightClass = 0;  // 0 light, 1 medium, 2 heavy
};

}  // namespace qv
