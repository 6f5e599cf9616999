#include "ftppage/SiteFields.h"

#include "model/db/Variables.h"
#include "platform/Numbers.h"
#include "toolkit/Controls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace quillory {

using namespace DatabaseGlobals;

namespace {

constexpr int kFieldLeft = 85;
constexpr int kRowHeight = 22;
constexpr int kRowStep = 30;

} // namespace

SiteFields::SiteFields()
    : Holder(kSize),
      ServerField(AddField("ServerField", "Server:", "FTP Server Name")),
      PathField(AddField("PathField", "Path:", "FTP Server Path")),
      PortField(AddField("PortField", "Port:", "FTP Server Port", 60)),
      UserField(AddField("UserField", "Username:", "FTP Login User Name")),
      PassField(AddField("PassField", "Password:", "FTP Login Password")),
      AnonymousBox(AddBox("AnonymousBox", "Anonymous Login", "FTP Anonymous")),
      SecureBox(AddBox("SecureBox", "Secure Connection", "FTP Secure"))
{
    PortField->setText(QString::number(FTPSocket::kDefaultPort));
    PassField->setEchoMode(QLineEdit::Password);
    connect(AnonymousBox, &QCheckBox::toggled, this, &SiteFields::AnonymousBox_Action);
}

QLineEdit* SiteFields::AddField(const QString& name, const QString& label, const QString& variable, int width)
{
    const int top = std::exchange(m_nextTop, m_nextTop + kRowStep);
    Add<Label>(name + "Label", {0, top, kFieldLeft - 6, kRowHeight}, Lock::None, label, Qt::AlignRight);
    auto* field = Add<QLineEdit>(name, {kFieldLeft, top, width, kRowHeight}, Lock::None);
    connect(field, &QLineEdit::textChanged, this, &SiteFields::Changed);
    m_texts.append({variable, field});
    return field;
}

QCheckBox* SiteFields::AddBox(const QString& name, const QString& caption, const QString& variable)
{
    const int top = std::exchange(m_nextTop, m_nextTop + kRowHeight + 2);
    auto* box = Add<QCheckBox>(name, {kFieldLeft, top, 155, kRowHeight}, Lock::None, caption);
    connect(box, &QCheckBox::toggled, this, &SiteFields::Changed);
    m_boxes.append({variable, box});
    return box;
}

void SiteFields::AnonymousBox_Action(bool anonymous)
{
    for (QLineEdit* field : {UserField, PassField}) {
        field->setEnabled(!anonymous);
        if (anonymous)
            field->clear();
    }
    if (!anonymous)
        UserField->setFocus();
}

void SiteFields::Load(Database& db)
{
    // What the document holds is no change to it. The fields still follow the anonymous box.
    const QSignalBlocker quiet(this);
    for (const auto& [variable, field] : m_texts)
        field->setText(GetVariable(db, variable, field->text()));
    for (const auto& [variable, box] : m_boxes)
        box->setChecked(GetVariableBool(db, variable, box->isChecked()));
}

void SiteFields::Save(Database& db) const
{
    Transaction transaction(db);
    for (const auto& [variable, field] : m_texts)
        SetVariable(db, variable, field->text());
    for (const auto& [variable, box] : m_boxes)
        SetVariableBool(db, variable, box->isChecked());
    transaction.Commit();
}

RemoteSite::Login SiteFields::Login() const
{
    return {.server = ServerField->text(),
            .port = LeadingInt(PortField->text()),
            .user = UserField->text(),
            .password = PassField->text(),
            .secure = SecureBox->isChecked(),
            .path = PathField->text()};
}

bool SiteFields::NameAServer() const
{
    const RemoteSite::Login login = Login();
    return !login.server.isEmpty() && login.port > 0;
}

} // namespace quillory
