#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/ad_platform.h"

/// The phone's own view system, as far as the portal's banner needs it. Views belong to the UI thread, which here is
/// the main thread.
namespace services::portal {

struct LayoutParams {
    /// In pixels; -1 fills the parent and -2 keeps the view's own size.
    int width = 0, height = 0;
    /// The low four bits place it across (1 centre, 5 right), the next four down (48 top, 80 bottom).
    int gravity = 0;
};

enum class Visibility { Visible = 0, Gone = 8 };

class ViewGroup;

class View {
public:
    View(std::string name, std::function<void()> onClose) : name_(std::move(name)), onClose_(std::move(onClose)) {}

    const std::string& name() const { return name_; }
    const LayoutParams& layoutParams() const { return layoutParams_; }
    void setLayoutParams(const LayoutParams& params);
    void setVisibility(Visibility visibility);

private:
    friend class ViewGroup;

    std::string name_;
    std::function<void()> onClose_;
    LayoutParams layoutParams_;
    Visibility visibility_ = Visibility::Visible;
    ViewGroup* parent_ = nullptr;
};

/// Fills the screen and shows the topmost of its visible children as the banner.
class ViewGroup {
public:
    explicit ViewGroup(AdScreen& screen) : screen_(screen) {}
    ViewGroup(const ViewGroup&) = delete;
    ViewGroup& operator=(const ViewGroup&) = delete;
    ~ViewGroup();

    void AddView(std::shared_ptr<View> view, const LayoutParams& params);
    /// Does nothing for a view that is not a child.
    void RemoveView(View& view);
    void Redraw();

private:
    AdScreen& screen_;
    std::vector<std::shared_ptr<View>> children_;
};

/// The window that the game runs in.
class Activity {
public:
    explicit Activity(AdPlatform& platform) : platform_(platform), contentView_(platform.screen()) {}

    AdPlatform& platform() const { return platform_; }
    ViewGroup& contentView() { return contentView_; }

    /// Any thread may call it.
    void runOnUiThread(AdPlatform::Task runnable) { platform_.Post(std::move(runnable)); }

private:
    AdPlatform& platform_;
    ViewGroup contentView_;
};

}  // namespace services::portal
