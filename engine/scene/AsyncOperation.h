#pragma once
// AsyncOperation: the progress of a scene load, an unload or an asset release. A routine can
// co_await it; the waiting routine resumes on the first frame after it is done.
namespace engine {

class AsyncOperation {
public:
    bool IsDone() const { return done_; }
    bool Succeeded() const { return succeeded_; }
    void Complete(bool succeeded) {
        done_ = true;
        succeeded_ = succeeded;
    }

private:
    bool done_ = false;
    bool succeeded_ = false;
};

}  // namespace engine
