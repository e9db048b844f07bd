// Settings of a pool: how many objects a scene pool makes when it is built.
#pragma once

namespace Quillfen {

struct PoolData {
    int initCount = 0;
};

}  // namespace Quillfen
