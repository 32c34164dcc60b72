#include "model/seal.h"

#include "model/editor_port.h"
#include "platform/cipher.h"

std::string ExperimentFilePassword() {
    return TheFilePort.password ? TheFilePort.password() : std::string(DefaultFilePassword);
}

std::string SealExperimentBytes(const std::string& plain, const std::string& password) {
    return platform::SealBytes(plain, password);
}

std::optional<std::string> OpenSealedBytes(const std::string& sealed, const std::string& password) {
    // Magic, salt, nonce and the authentication tag take 60 bytes.
    if (sealed.size() < 60 || sealed.compare(0, 4, "QVX1") != 0) return std::nullopt;
    std::string plain;
    if (platform::OpenSealed(sealed, password, plain) != 1) return std::nullopt;
    return plain;
}
