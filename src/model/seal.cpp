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
    // The cipher refuses what is short, of another format, sealed with another password or changed.
    std::string plain;
    if (platform::OpenSealed(sealed, password, plain) != 1) return std::nullopt;
    return plain;
}
