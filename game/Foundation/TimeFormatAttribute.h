#pragma once
// TimeFormatAttribute: a marker for fields that hold a time span in seconds (editor display only).
namespace Corvane {

struct TimeFormatAttribute {};

}  // namespace Corvane
