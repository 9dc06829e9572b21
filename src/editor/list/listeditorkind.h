#pragma once
// What a kind of list editor supplies: its window's texts, where its file lies in the
// deliverable, how it shows its sizes, its grids and its model. The window (ListEditor) is
// built from this table alone.

#include "editor/editorwindow.h"
#include "editor/list/listfile.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

struct ListGridKind;

/// The model of a list editor as its window uses it: the kind's own file class, whose
/// members of the same name the window calls.
class ListDocument
{
public:
    virtual ~ListDocument() = default;

    virtual ListFile &file() = 0;
    /// False after the reader's own message.
    virtual bool readXml(const QString &path) = 0;
    /// True when the whole file was written; false after the writer's own message.
    virtual bool saveXml(const QString &path) = 0;
    /// What the original-file and 予備 grids keep of their rows, as the kind counts it.
    virtual int getMaxOriginal() const = 0;
    virtual int getMaxReserved() const = 0;
};

template <class Model> class ListDocumentOf final : public ListDocument
{
public:
    Model &model() { return m_model; }
    ListFile &file() override { return m_model; }
    bool readXml(const QString &path) override { return m_model.readXml(path); }
    bool saveXml(const QString &path) override { return m_model.saveXml(path); }
    int getMaxOriginal() const override { return m_model.getMaxOriginal(); }
    int getMaxReserved() const override { return m_model.getMaxReserved(); }

private:
    Model m_model;
};

/// How the size labels show the sizes of the root and of the editor's folder.
enum class SizeLabels {
    Separate, ///< two labels on each tab: "合計サイズ： … MB" and "フォルダサイズ： … MB"
    Joined    ///< one label on each tab: "フォルダサイズ： … MB    合計サイズ： … MB"
};

struct ListEditorKind {
    /// Its fileName is not used: the file is the place's (folder below).
    editor::WindowKind window;
    /// The delivery folder that holds the file, its DTD and its ORG folder.
    const char16_t *folder = nullptr;
    /// The file code of the empty-file service: 1 a document file, 2 a drawing file.
    int fileCode = 0;
    const char16_t *tabName = nullptr;
    std::array<const char16_t *, 2> tabCaptions{};
    std::array<const char16_t *, 2> tabTips{};
    SizeLabels sizeLabels{};
    /// The title of the delete command's second question.
    const char16_t *secondDeleteTitle = nullptr;
    /// 管理ファイル削除 stands out in blue.
    bool blueDeleteButton = false;
    /// Builds 管理ファイル作成 and XMLファイル読込み, which nothing shows.
    bool hiddenCommands = false;
    std::function<const ListGridKind &()> grids;
    std::function<std::unique_ptr<ListDocument>()> makeModel;
};
