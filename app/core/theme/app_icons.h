#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace quorvel {

// The application's icon set: Material Symbols (rounded, weight 400) kept as
// SVG resources under ":/quorvel/icons/" and tinted at run time. The SVGs carry
// no colour of their own; every icon is drawn in the colour the caller gives,
// usually a theme colour role.
namespace icons {
// Names by meaning; each is the file name of its SVG without ".svg".
inline constexpr const char *globe = "language";
inline constexpr const char *check = "check";
inline constexpr const char *checkCircle = "check_circle";
inline constexpr const char *arrowDown = "keyboard_arrow_down";
inline constexpr const char *dropDown = "arrow_drop_down";
inline constexpr const char *verified = "verified";
inline constexpr const char *review = "rate_review";
inline constexpr const char *replay = "replay";
inline constexpr const char *gavel = "gavel";
inline constexpr const char *handshake = "handshake";
inline constexpr const char *campaign = "campaign";
inline constexpr const char *film = "movie";
inline constexpr const char *error = "error";
inline constexpr const char *info = "info";
inline constexpr const char *warning = "warning";
inline constexpr const char *close = "close";
inline constexpr const char *add = "add";
inline constexpr const char *refresh = "refresh";
inline constexpr const char *search = "search";
inline constexpr const char *lock = "lock";
inline constexpr const char *mail = "mail";
inline constexpr const char *atSign = "alternate_email";
inline constexpr const char *arrowForward = "arrow_forward";
inline constexpr const char *sparkle = "star_shine";
inline constexpr const char *windowMinimize = "minimize";
inline constexpr const char *windowMaximize = "crop_square";
inline constexpr const char *windowRestore = "filter_none";
inline constexpr const char *storefront = "storefront";
inline constexpr const char *dashboard = "dashboard";
inline constexpr const char *assignment = "assignment";
inline constexpr const char *extension = "extension";
inline constexpr const char *groups = "groups";
inline constexpr const char *forum = "forum";
inline constexpr const char *bell = "notifications";
inline constexpr const char *person = "person";
inline constexpr const char *manageAccounts = "manage_accounts";
inline constexpr const char *accountCircle = "account_circle";
inline constexpr const char *wallet = "account_balance_wallet";
inline constexpr const char *payments = "payments";
inline constexpr const char *calendar = "calendar_today";
inline constexpr const char *link = "link";
inline constexpr const char *upload = "upload";
inline constexpr const char *bolt = "bolt";
inline constexpr const char *tune = "tune";
inline constexpr const char *publish = "publish";
inline constexpr const char *qrCode = "qr_code_2";
inline constexpr const char *bank = "account_balance";
inline constexpr const char *card = "credit_card";
inline constexpr const char *addPhoto = "add_photo_alternate";
inline constexpr const char *save = "save";
inline constexpr const char *play = "play_arrow";
inline constexpr const char *layers = "layers";
inline constexpr const char *heart = "favorite";
inline constexpr const char *chatBubble = "chat_bubble";
inline constexpr const char *send = "send";
inline constexpr const char *cloudDone = "cloud_done";
inline constexpr const char *group = "group";
inline constexpr const char *phone = "mobile";
inline constexpr const char *desktop = "desktop_windows";
inline constexpr const char *translate = "translate";
inline constexpr const char *logout = "logout";
inline constexpr const char *download = "download";
inline constexpr const char *update = "update";
inline constexpr const char *schedule = "schedule";
inline constexpr const char *taskAlt = "task_alt";
inline constexpr const char *work = "work";
inline constexpr const char *psychology = "psychology";
inline constexpr const char *inbox = "inbox";
inline constexpr const char *heartMonitor = "monitor_heart";

// The filled variant of an icon ("storefront" gives "storefront-fill"); present
// for the navigation icons, favorite, check_circle and verified.
QString filled(const QString &name);
} // namespace icons

class AppIcons {
public:
    // The resource path of an icon, ":/quorvel/icons/<name>.svg".
    static QString path(const QString &name);
    // True when the icon exists in the set.
    static bool has(const QString &name);

    // The icon drawn in `color` at `logicalSize`, for a device pixel ratio.
    // Cached; an unknown name gives a transparent pixmap of that size.
    static QPixmap pixmap(const QString &name, const QColor &color, int logicalSize,
                          qreal devicePixelRatio = 1.0);

    // A QIcon that renders the SVG sharply at any size and scale, in `color`;
    // in the disabled mode it uses `disabledColor` (the hint colour when invalid).
    static QIcon icon(const QString &name, const QColor &color, const QColor &disabledColor = QColor());
};

} // namespace quorvel
