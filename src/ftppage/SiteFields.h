// The FTP page's column of site settings, which the document stores.
#pragma once

#include "ftppage/RemoteSite.h"
#include "platform/Database.h"
#include "toolkit/Holder.h"

class QCheckBox;
class QLineEdit;

namespace quillory {

class SiteFields : public Holder {
    Q_OBJECT

public:
    static constexpr QSize kSize{240, 210};

    SiteFields();

    // Sets the fields to what the document holds, without raising Changed.
    void Load(Database& db);
    void Save(Database& db) const;

    RemoteSite::Login Login() const;
    bool NameAServer() const;

signals:
    void Changed(); // by the user, or by code other than Load()

private:
    QLineEdit* AddField(const QString& name, const QString& label, const QString& variable, int width = 155);
    QCheckBox* AddBox(const QString& name, const QString& caption, const QString& variable);
    void AnonymousBox_Action(bool anonymous);

    int m_nextTop = 0;
    QList<std::pair<QString, QLineEdit*>> m_texts; // by their variables
    QList<std::pair<QString, QCheckBox*>> m_boxes;
    QLineEdit* ServerField;
    QLineEdit* PathField;
    QLineEdit* PortField;
    QLineEdit* UserField;
    QLineEdit* PassField;
    QCheckBox* AnonymousBox;
    QCheckBox* SecureBox;
};

} // namespace quillory
