#include <cstdio>

#include "engine/core/QVVersion.h"
#include "stage/version.h"

int main() {
    std::printf("Ironvaunt %s (stage %s)\n", qv::Get_Version_Text(), stage::version());
    return 0;
}
