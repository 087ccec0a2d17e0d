#pragma once
// The generation count belongs to the run control. A picture that is new (a
// fill, a paste) asks it to count from 0 again; undo and redo give back the
// count a picture had. An interface, so these commands need not know the
// run's window side.
class GenerationCounter {
public:
    virtual int CurrentGeneration() const = 0;
    virtual void SetGeneration(int count) = 0; // and shown
    void ResetGeneration() { SetGeneration(0); }

protected:
    ~GenerationCounter() = default;
};
