#pragma once
// Decoded pictures take megabytes each and come and go with the views. Called once at the start
// of a program, this has allocations that large mapped on their own, so a picture's memory goes
// back to the system when it is released instead of staying in a fragmented heap.
namespace mv::stage {

void returnLargeBlocksToTheSystem();

}  // namespace mv::stage
