#pragma once
// The FTP connection test ("Form1"): its one button asks for the server,
// user name and password, logs in, logs out and shows the number the FTP
// client reports (0 when the login worked; the client's words and number
// when it did not). Modeless; Tools > FTP shows it.

#include "boxscore/FtpClient.h"

#include <QWidget>
#include <memory>

class QPushButton;

class frmFTP : public QWidget {
    Q_OBJECT
public:
    explicit frmFTP(std::unique_ptr<vkr::FtpClient> client = vkr::makeCurlFtpClient(), QWidget* parent = nullptr);
    ~frmFTP() override;

    void SSCommand1_Click();
    // Certificates trusted besides the system's (tests trust their own).
    void setExtraCertificates(const std::string& caFile) { caFile_ = caFile; }

private:
    std::unique_ptr<vkr::FtpClient> client_;
    std::string caFile_;
    QPushButton* SSCommand1_ = nullptr;
};
