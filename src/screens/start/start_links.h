#pragma once
// The links both start screens offer: a bottom panel of the five social pages and the
// instructions button, each shown only while the configuration gives it a link (the shipped
// configuration gives none, so a build without links shows no dead buttons).
#include <array>
#include <functional>
#include <string_view>

#include "screens/base/screen_kit.h"

namespace engine {
class ApplicationService;
class Button;
class GameObject;
class Time;
}  // namespace engine
class Configuration;

enum class SocialLink { Facebook, Instegram, Twitter, YouTube, TikTok };
inline constexpr std::size_t kSocialLinkCount = 5;

// The social page has an application or a web link configured.
bool isConfigured(const Configuration& config, SocialLink link);
// The instructions page of the language has a link.
bool hasInstructionsPage(const Configuration& config, int langID);

// Opens a social page. Facebook and Instagram try their application link first and follow with
// the web page when the first opening took at most a second of scene time (no application took
// it over); the web page is not opened twice when both links are the same page.
void openSocialLink(engine::ApplicationService& application, const engine::Time& time, const Configuration& config,
                    SocialLink link);

class StartLinkPanel {
public:
    // "BottomPanelGO" along the bottom of parent, its lowest edge fromBottom above the parent's,
    // with one button per social page named as the link ("Facebook" ... "TikTok"); open(link)
    // runs when one is pressed.
    void build(ScreenKit& kit, engine::GameObject& parent, float fromBottom, std::function<void(SocialLink)> open);

    // Shows the panel when wanted and some page has a link, with only those buttons, centred in
    // rows.
    void show(const Configuration& config, bool wanted);

    engine::GameObject& panel() const { return *panel_; }

private:
    engine::GameObject* panel_ = nullptr;
    std::array<engine::Button*, kSocialLinkCount> buttons_{};
};
