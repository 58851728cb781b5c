// The terminal key decoder over arbitrary bytes, as the terminal backend drives it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Decodes the input the way the backend does: bytes arrive in chunks, a sequence that
// needs more bytes waits for the next chunk or, when none comes, is decoded as
// complete, and what a decode leaves open goes to the next one. The first byte chooses
// UTF-8 (bit 0) and the chunk sizes (bits 1-7); the rest are the terminal's bytes.
// Empty when everything held: every step consumes at least one byte and no more than
// there are, a complete decode never asks for more, a decode that asks for more holds
// no more than a sequence may, every byte is consumed in at most as many steps as
// there are bytes, an extended key has a scan code, and a key decided from a prefix
// stays the same when more bytes follow. Otherwise what failed.
std::string CheckKeyDecoderInput(std::span<const std::uint8_t> data);
