/*
 * Implements every Dialogs call from queues that a test fills before running a command, and logs
 * each call's arguments into vectors the test reads afterwards. An empty queue gives the cancel
 * answer: nullopt for a colour or file name, the initial text for InputBox and Discard for
 * AskSaveChanges. ShowMessage and OpenDocument only record what they are given.
 */
#pragma once
// Dialogs that answer from a script and record what they were asked, so the
// window can be driven headless.
#include "platform/Dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

struct ShownMessage {
    std::string Caption;
    std::string Text;
    MessageIcon Icon;
};

class FakeDialogs : public Dialogs {
public:
    // Answers, taken in order; an empty queue means "cancelled".
    std::deque<std::optional<TColor>> Colors;
    std::deque<std::optional<std::string>> OpenNames, SaveNames;
    std::deque<std::optional<std::string>> InputAnswers; // nullopt: cancelled
    std::deque<SaveChangesAnswer> SaveChangesAnswers;     // empty: not saved, go on

    // What was asked.
    std::vector<TColor> ColorStarts;
    std::vector<FileDialogSettings> OpenRequests, SaveRequests;
    std::vector<std::string> InputCaptions, InputPrompts;
    std::vector<ShownMessage> Messages;
    std::vector<ShownMessage> SaveChangesQuestions;
    std::vector<std::string> OpenedDocuments;

    std::optional<TColor> ChooseColor(TColor initial) override
    {
        ColorStarts.push_back(initial);
        return Take(Colors);
    }
    std::optional<std::string> OpenFile(const FileDialogSettings& settings) override
    {
        OpenRequests.push_back(settings);
        return Take(OpenNames);
    }
    std::optional<std::string> SaveFile(const FileDialogSettings& settings) override
    {
        SaveRequests.push_back(settings);
        return Take(SaveNames);
    }
    std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& initial) override
    {
        InputCaptions.push_back(caption);
        InputPrompts.push_back(prompt);
        // A queued nullopt and an empty queue both give back initial, so a cancel leaves the text
        // unchanged.
        return Take(InputAnswers).value_or(initial);
    }
    void ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) override
    {
        Messages.push_back({caption, text, icon});
    }
    SaveChangesAnswer AskSaveChanges(const std::string& caption, const std::string& text) override
    {
        // Questions reuse ShownMessage, always with MessageIcon::None.
        SaveChangesQuestions.push_back({caption, text, MessageIcon::None});
        if (SaveChangesAnswers.empty()) return SaveChangesAnswer::Discard;
        const SaveChangesAnswer answer = SaveChangesAnswers.front();
        SaveChangesAnswers.pop_front();
        return answer;
    }
    void OpenDocument(const std::string& name) override { OpenedDocuments.push_back(name); }

    // An empty string when no message was shown.
    std::string LastMessage() const { return Messages.empty() ? std::string() : Messages.back().Text; }

private:
    template <class T>
    static std::optional<T> Take(std::deque<std::optional<T>>& queue)
    {
        // An empty queue gives nullopt, the same as a queued cancel.
        if (queue.empty()) return std::nullopt;
        auto answer = queue.front();
        queue.pop_front();
        return answer;
    }
};
