/*
 * Hands out zero-filled byte blocks by slot number and counts the bytes held against a budget.
 * Allocation reuses the first free slot, so the number of a released block can come back for
 * another one. The budget is only reported here: a caller asks for the largest free size before it
 * allocates.
 */
#include "platform/heap.h"

#include <vector>

namespace {

struct Block {
  std::vector<std::uint8_t> bytes;
  bool inUse = false;
};

std::vector<Block> blocks;
std::size_t budget = kHeapBudget;
std::size_t held = 0;

}  // namespace

std::size_t HeapLargestFree() {
  return held < budget ? budget - held : 0;
}
std::size_t HeapBytesHeld() {
  return held;
}

HeapHandle HeapAllocate(std::size_t size) {
  std::size_t slot = 0;
  while (slot < blocks.size() && blocks[slot].inUse)
    ++slot;
  if (slot == blocks.size()) blocks.emplace_back();
  blocks[slot].bytes.assign(size, 0);
  blocks[slot].inUse = true;
  held += size;
  return static_cast<HeapHandle>(slot);
}

void HeapRelease(HeapHandle& block) {
  if (block < 0 || static_cast<std::size_t>(block) >= blocks.size()) return;
  Block& b = blocks[static_cast<std::size_t>(block)];
  if (b.inUse) {
    // Subtracted before clear(), which sets the size to 0 and would leave held too high.
    held -= b.bytes.size();
    b.bytes.clear();
    b.inUse = false;
  }
  block = kNoBlock;
}

std::span<std::uint8_t> HeapBlock(HeapHandle block) {
  if (block < 0 || static_cast<std::size_t>(block) >= blocks.size()) return {};
  return blocks[static_cast<std::size_t>(block)].bytes;
}

void ResetHeap(std::size_t newBudget) {
  blocks.clear();
  held = 0;
  budget = newBudget;
}
