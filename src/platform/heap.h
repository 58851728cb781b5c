// The heap that holds every saved screen region: a fixed budget of bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t kHeapBudget = 40000;

// A block taken from the heap; kNoBlock is the null block.
using HeapHandle = int;
inline constexpr HeapHandle kNoBlock = -1;

std::size_t HeapLargestFree();
std::size_t HeapBytesHeld();
// Takes a block of size bytes; the caller has checked HeapLargestFree.
HeapHandle HeapAllocate(std::size_t size);
void HeapRelease(HeapHandle& block);  // leaves block as kNoBlock
std::span<std::uint8_t> HeapBlock(HeapHandle block);

// Drops every block and sets the budget (tests use a smaller one).
void ResetHeap(std::size_t budget = kHeapBudget);
