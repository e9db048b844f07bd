// A pool lends objects with Pop and takes them back with Push.
#pragma once

namespace Quillfen {

template <typename T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual void Push(T* item) = 0;
    virtual T* Pop() = 0;
    virtual void ReturnAllObjectsToPool() = 0;
    virtual void DisposeAll() = 0;
};

}  // namespace Quillfen
