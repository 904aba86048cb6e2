// Global operators new and delete that keep a count of the bytes held.
#include "LiveBytes.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

std::atomic<std::size_t> liveBytes{0};

void* Allocate(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    liveBytes.fetch_add(malloc_usable_size(block), std::memory_order_relaxed);
    return block;
}

void Release(void* block) noexcept {
    if (block != nullptr) {
        liveBytes.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
        std::free(block);
    }
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* block) noexcept {
    Release(block);
}
void operator delete[](void* block) noexcept {
    Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Release(block);
}

namespace flowsizer {

std::size_t LiveHeapBytes() {
    return liveBytes.load(std::memory_order_relaxed);
}

} // namespace flowsizer
