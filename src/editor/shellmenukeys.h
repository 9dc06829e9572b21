#pragma once
// The menu keys: each node of the management-file menu has one, and g_strMenuKey holds the
// key of the editor opened last. A key names a file only together with the delivery kind:
// "c1" and "d1" are the document and drawing folders of design services, but the first two
// document folders of construction works.

#include <QStringView>

#include <array>

namespace menukeys {

inline constexpr QStringView kRoot = u"rt";
inline constexpr QStringView kIndex = u"a1";
inline constexpr QStringView kDesignReport = u"c1";
inline constexpr QStringView kDesignDrawing = u"d1";
inline constexpr QStringView kAsBuiltDrawing = u"j1";

/// The keys of the construction document folders, by ConstDocKind (PLAN to OTHRS).
inline constexpr std::array<QStringView, 9> kConstDocKeys = {u"c1", u"d1", u"e1", u"f1", u"g1",
                                                             u"h1", u"i1", u"k1", u"m1"};

/// The construction document kind (0 to 8) of a key, -1 for any other key.
inline int constDocKindOfKey(QStringView key)
{
    for (int kind = 0; kind < int(kConstDocKeys.size()); ++kind) {
        if (kConstDocKeys[kind] == key)
            return kind;
    }
    return -1;
}

} // namespace menukeys
