#pragma once
// Household nets: the wires and item terminals joined without a load between them, so that
// they share one potential. Every stage of the household analysis builds its nets as small
// nets and merges them here.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/list.h"

struct HouseNet {
    IntList wires;       // wire numbers of household wires in the net
    TextList terminals;  // terminal names: item name + pole suffix
    bool operator==(const HouseNet&) const = default;
};

using HouseNetList = List<HouseNet>;

// Joins the nets that touch, directly or through others, by a shared terminal name (tested
// first) or wire number. The stages after it rely on the order it gives: the groups stand in
// the order of their earliest net; a grown net lists its first member's distinct entries, then
// the new entries of the nets it absorbed, pass by pass and within a pass in list order; a
// net that absorbed nothing comes back as it was, repeated entries included. `merged` may be
// `nets` itself.
void MergeHouseNets(const HouseNetList& nets, HouseNetList& merged);
// The same for a list the caller gives up, whose entries are moved rather than copied.
void MergeHouseNets(HouseNetList&& nets, HouseNetList& merged);

// The two nets through which a four-terminal item that conducts joins its sides: its "入∧" with its
// "出∧", then its "入∨" with its "出∨".
void AppendPassThroughNets(HouseNetList& nets, const std::string& item);

// Per key the lists that hold it, each list once and in list order: list i (0-based, written as
// i + base) holds the keys entryKey[entryStart[i]] .. entryKey[entryStart[i + 1] - 1], each below
// `keys`. Answers the holders (first[keys] of them): key k's lists are holders[first[k]] ..
// holders[first[k + 1] - 1].
std::unique_ptr<int[]> ListKeyHolders(const std::vector<int>& entryKey,
                                      const std::vector<uint32_t>& entryStart, size_t keys, int base,
                                      std::vector<uint32_t>& first);

// Each value once, at the place of its first occurrence.
void CopyDistinctInts(const IntList& values, IntList& distinct);
void CopyDistinctTexts(const TextList& texts, TextList& distinct);

// 1 when some entry of a equals some entry of b; 0 when either list is empty.
int TextListsOverlap(const TextList& a, const TextList& b);
int IntListsOverlap(const IntList& a, const IntList& b);
