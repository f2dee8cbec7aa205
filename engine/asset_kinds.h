#pragma once
// The kinds of data asset that scene files name by catalog address.
namespace eng {

// Each kind is one line: its "$type" tag, its type and its parser. Audio clips join the same list.
void RegisterAssetKinds();

}  // namespace eng
