# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

"""A speech server for Orca that speaks into a file: each utterance on a
line of its own in the file that BRENVALO_VOCE names, as soon as Orca
speaks it; no sound device, no speech synthesiser. Orca loads it by its
module name, given as its speech server factory."""

import os

from orca import speechserver


def _scrivi(testo):
    testo = " ".join(str(testo).split())
    if not testo:
        return
    with open(os.environ["BRENVALO_VOCE"], "a", encoding="utf-8") as f:
        f.write(testo + "\n")


class SpeechServer(speechserver.SpeechServer):
    _unico = None

    @staticmethod
    def getFactoryName():
        return "Voce su file"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._unico is None:
            SpeechServer._unico = SpeechServer()
        return SpeechServer._unico

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._unico = None

    def getInfo(self):
        return [self.getFactoryName(), "file"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            _scrivi(text)

    def speakCharacter(self, character, acss=None):
        _scrivi(character)

    def speakKeyEvent(self, event, acss=None):
        # Key echo is off in the tests' settings: a key is no utterance.
        pass

    def sayAll(self, utteranceIterator, progressCallback):
        for contesto, _ in utteranceIterator:
            _scrivi(contesto.utterance)
            progressCallback(contesto, speechserver.SayAllContext.COMPLETED)

    def increaseSpeechRate(self, step=5):
        pass

    def decreaseSpeechRate(self, step=5):
        pass

    def increaseSpeechPitch(self, step=0.5):
        pass

    def decreaseSpeechPitch(self, step=0.5):
        pass

    def increaseSpeechVolume(self, step=0.5):
        pass

    def decreaseSpeechVolume(self, step=0.5):
        pass

    def updateCapitalizationStyle(self):
        pass

    def updatePunctuationLevel(self):
        pass

    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass
