#pragma once
// Intrusive reference counting for nodes (and later textures). A new object
// holds one reference that the end-of-frame release gives back, so an object
// that nothing retains by the end of the frame is freed. Raw pointers observe;
// retain()/release() or a Ref<T> keep an object alive.
#include <cstddef>
#include <new>
#include <utility>

namespace stage {

class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void retain() { ++m_refs; }
    // Frees the object when the count reaches zero.
    void release();
    // Gives one reference back at the end of the current frame.
    void release_at_frame_end();
    int ref_count() const { return m_refs; }

    // Objects alive now (tests check that a tree went away).
    static std::size_t live_objects();

protected:
    RefCounted();
    virtual ~RefCounted();

private:
    int m_refs = 1;
};

// Number of references waiting for the end-of-frame release, and the release
// itself (FrameDriver::step runs it at the end of every frame).
std::size_t pending_releases();
void drain_pending_releases();

// A counted reference: retains on copy, releases when it goes.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : m_p(p) {  // NOLINT: implicit from a raw pointer on purpose
        if (m_p) m_p->retain();
    }
    Ref(const Ref& o) : Ref(o.m_p) {}
    Ref(Ref&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    ~Ref() {
        if (m_p) m_p->release();
    }
    Ref& operator=(Ref o) noexcept {
        std::swap(m_p, o.m_p);
        return *this;
    }

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    void reset(T* p = nullptr) { *this = Ref(p); }

private:
    T* m_p = nullptr;
};

// Constructs a T and runs its init(). On success the object is on the
// end-of-frame release and returned; when init() fails it is freed and the
// result is null.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new (std::nothrow) T(std::forward<Args>(args)...);
    if (!object) return nullptr;
    if (!object->init()) {
        object->release();
        return nullptr;
    }
    object->release_at_frame_end();
    return object;
}

}  // namespace stage
