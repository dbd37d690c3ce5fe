#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

/// A button that opens a list of options over everything else on its canvas.
class Dropdown : public Button {
public:
    /// Fires on every change, also one made from code.
    Event<int> onChanged;

    /// Shows the chosen option.
    Handle<Text> caption;
    float optionHeight = 100;
    /// Give the list and each of its rows their looks, whenever it opens. The objects are placed already, and a row
    /// is a button named after its option.
    std::function<void(Object& list)> dressList;
    std::function<void(Object& row, const std::string& option, bool chosen)> dressOption;

    const std::vector<std::string>& options() const { return options_; }
    /// Chooses the first of them, without firing.
    void setOptions(std::vector<std::string> options);

    int value() const { return value_; }
    /// Held to the options there are.
    void setValue(int value);

protected:
    void Click() override;
    void OnDisable() override;

private:
    void BuildList(Object& screen);
    void Close();
    void ShowCaption();

    std::vector<std::string> options_;
    int value_ = 0;
    Handle<Object> popup_;
};

}  // namespace engine
