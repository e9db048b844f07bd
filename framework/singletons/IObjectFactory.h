// Makes the objects that a pool hands out when it has none waiting.
#pragma once

namespace Quillfen {

template <typename T>
class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;
    // A new object; a factory that cannot make one throws.
    virtual T* Create() = 0;
};

}  // namespace Quillfen
