<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Quillbook</name>
    <message>
        <source>Please re-enter your password.</source>
        <translation>Bitte geben Sie Ihr Passwort erneut ein.</translation>
    </message>
    <message>
        <source>Password Error</source>
        <translation>Passwortfehler</translation>
    </message>
    <message>
        <source>You didn&apos;t change anything.</source>
        <translation>Sie haben nichts geändert.</translation>
    </message>
    <message>
        <source>Nothing changed</source>
        <translation>Nichts geändert</translation>
    </message>
    <message>
        <source>You did not enter your correct current password.  As a security precaution, you will need to reopen your diary and try again.</source>
        <translation>Sie haben nicht Ihr richtiges aktuelles Passwort eingegeben. Aus Sicherheitsgründen müssen Sie Ihr Tagebuch erneut öffnen und es noch einmal versuchen.</translation>
    </message>
    <message>
        <source>Invalid Current Password</source>
        <translation>Aktuelles Passwort ungültig</translation>
    </message>
    <message>
        <source>That name already exists in Quillbook.  You must use enter your name differently.</source>
        <translation>Dieser Name ist in Quillbook bereits vorhanden. Bitte geben Sie Ihren Namen etwas anders ein.</translation>
    </message>
    <message>
        <source>Name Already Exists</source>
        <translation>Name bereits vorhanden</translation>
    </message>
    <message>
        <source>Your name must consist of at least three characters. Please re-enter, or press &apos;CANCEL&apos; to exit and change nothing.</source>
        <translation>Ihr Name muss aus mindestens drei Zeichen bestehen. Bitte geben Sie ihn erneut ein, oder klicken Sie auf „Abbrechen“, um nichts zu ändern.</translation>
    </message>
    <message>
        <source>Name Invalid</source>
        <translation>Ungültiger Name</translation>
    </message>
    <message>
        <source>Your password and/or name has been changed.</source>
        <translation>Ihr Passwort und/oder Ihr Name wurde geändert.</translation>
    </message>
    <message>
        <source>Password/Name Changed</source>
        <translation>Passwort/Name geändert</translation>
    </message>
    <message>
        <source>To remove %1&apos;s diary file, please verify your password below, then click the &apos;Remove&apos; button on the right:</source>
        <translation>Um die Tagebuchdatei von %1 zu entfernen, bestätigen Sie bitte unten Ihr Passwort und klicken Sie dann rechts auf „Entfernen“:</translation>
    </message>
    <message>
        <source>To remove %1&apos;s file, click the &apos;Remove&apos; button on the right:</source>
        <translation>Um die Datei von %1 zu entfernen, klicken Sie rechts auf „Entfernen“:</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1&apos;s diary from Quillbook?</source>
        <translation>Möchten Sie das Tagebuch von %1 wirklich aus Quillbook entfernen?</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>%1&apos;s diary has been removed from Quillbook.</source>
        <translation>Das Tagebuch von %1 wurde aus Quillbook entfernt.</translation>
    </message>
    <message>
        <source>Diary Removed</source>
        <translation>Tagebuch entfernt</translation>
    </message>
    <message>
        <source>NOTICE: The disk in Drive %1: will now be quick-formated.</source>
        <translation>HINWEIS: Die Diskette in Laufwerk %1: wird jetzt schnell formatiert.</translation>
    </message>
    <message>
        <source>Contents Erased</source>
        <translation>Inhalt gelöscht</translation>
    </message>
    <message>
        <source>Your disk is not ready.  Please check to see that the disk is inserted correctly into your drive and that it is IBM formatted.</source>
        <translation>Die Diskette ist nicht bereit. Bitte prüfen Sie, ob sie richtig im Laufwerk liegt und IBM-formatiert ist.</translation>
    </message>
    <message>
        <source>Disk Not Ready</source>
        <translation>Diskette nicht bereit</translation>
    </message>
    <message>
        <source>A fatal disk read/write error has occured.  Quillbook will be shut down now.  You must then restart it, and attempt this procedure again.  Please make sure that the disk you are using to create your &apos;KeyDisk&apos; is BLANK.  The reason Quillbook will be shut down is because Quillbook can&apos;t close the file it just create on the disk in Drive A: because it&apos;s full.</source>
        <translation>Ein schwerer Lese-/Schreibfehler der Diskette ist aufgetreten. Quillbook wird jetzt beendet. Starten Sie es danach neu und versuchen Sie es noch einmal. Die Diskette für Ihre Schlüsseldiskette muss LEER sein. Quillbook wird beendet, weil es die soeben auf der Diskette in Laufwerk A: angelegte Datei nicht schließen kann, da die Diskette voll ist.</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Diskettenfehler</translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to make a KeyDisk.</source>
        <translation>Beim Erstellen der Schlüsseldiskette ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Key Disk created. Please label disk clearly and store in a safe place when finished with it.</source>
        <translation>Die Schlüsseldiskette wurde erstellt. Bitte beschriften Sie sie deutlich und bewahren Sie sie danach an einem sicheren Ort auf.</translation>
    </message>
    <message>
        <source>Key Disk Created</source>
        <translation>Schlüsseldiskette erstellt</translation>
    </message>
    <message>
        <source>Warning: Disabling this setting may prevent diary recovery if your file is ever damaged.</source>
        <translation>Warnung: Ohne diese Einstellung lässt sich Ihr Tagebuch womöglich nicht wiederherstellen, falls die Datei einmal beschädigt wird.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>Quillbook only allows an entry length of 1875 words.  Please enter any setting up to 1875 words.</source>
        <translation>Quillbook erlaubt höchstens 1875 Wörter je Eintrag. Bitte geben Sie einen Wert bis 1875 Wörter ein.</translation>
    </message>
    <message>
        <source>Invalid Setting</source>
        <translation>Ungültige Einstellung</translation>
    </message>
    <message>
        <source>Change Name/Password</source>
        <translation>Name/Passwort ändern</translation>
    </message>
    <message>
        <source>Please change your name and/or your password below.  Click &apos;CHANGE&apos; to save your changes, or click &apos;CANCEL&apos; to exit and change nothing.</source>
        <translation>Ändern Sie unten Ihren Namen und/oder Ihr Passwort. „Ändern“ speichert die Änderungen, „Abbrechen“ lässt alles, wie es ist.</translation>
    </message>
    <message>
        <source>Change your name here:</source>
        <translation>Ihren Namen hier ändern:</translation>
    </message>
    <message>
        <source>Enter your new password here:</source>
        <translation>Neues Passwort hier eingeben:</translation>
    </message>
    <message>
        <source>Enter new password again:</source>
        <translation>Neues Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>To change your password to the new one you&apos;ve entered above, please verify your current password here then click &apos;Change&apos;:</source>
        <translation>Um Ihr Passwort in das oben eingegebene neue zu ändern, bestätigen Sie bitte hier Ihr aktuelles Passwort und klicken Sie dann auf „Ändern“:</translation>
    </message>
    <message>
        <source>Click &apos;Change&apos; to create a password, or change your name.</source>
        <translation>Klicken Sie auf „Ändern“, um ein Passwort festzulegen, oder ändern Sie Ihren Namen.</translation>
    </message>
    <message>
        <source>Ch&amp;ange</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Click &apos;Cancel&apos; to change nothing --&gt;</source>
        <translation>„Abbrechen“ ändert nichts --&gt;</translation>
    </message>
    <message>
        <source>Remove a Diary</source>
        <translation>Tagebuch entfernen</translation>
    </message>
    <message>
        <source>This procedure is designed to allow you to remove your diary file from Quillbook.</source>
        <translation>Hier können Sie Ihre Tagebuchdatei aus Quillbook entfernen.</translation>
    </message>
    <message>
        <source>Please read &apos;Removing a diary from Quillbook&apos; in &apos;Help&apos; on the menu bar of Quillbook&apos;s main entry screen before attempting this procedure.</source>
        <translation>Bitte lesen Sie vorher „Removing a diary from Quillbook“ unter „Hilfe“ in der Menüleiste des Hauptfensters von Quillbook.</translation>
    </message>
    <message>
        <source>Verify password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>If you would like to exit this procedure, click &apos;Cancel&apos; and nothing will be changed.</source>
        <translation>Wenn Sie diesen Vorgang verlassen möchten, klicken Sie auf „Abbrechen“; es wird nichts geändert.</translation>
    </message>
    <message>
        <source>Quillbook User Information</source>
        <translation>Quillbook-Benutzerinformationen</translation>
    </message>
    <message>
        <source>Total            Average            Total</source>
        <translation>Gesamt           Durchschnitt       Gesamt</translation>
    </message>
    <message>
        <source>User&apos;s Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Diary File</source>
        <translation>Tagebuchdatei</translation>
    </message>
    <message>
        <source># Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Max Words</source>
        <translation>Max. Wörter</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>The information detailed below is for informational purposes only.  This information will assist you in transfering diary(s) to another computer, backing-up your diary file, copying your file to another directory or reinstating a diary file.</source>
        <translation>Die folgenden Angaben dienen nur zu Ihrer Information. Sie helfen Ihnen, Tagebücher auf einen anderen Computer zu übertragen, Ihre Tagebuchdatei zu sichern, sie in einen anderen Ordner zu kopieren oder eine Tagebuchdatei wieder einzubinden.</translation>
    </message>
    <message>
        <source>Please see &apos;HELP&apos; on the main menu bar for instructions on completing the above described procedures.</source>
        <translation>Anleitungen zu diesen Vorgängen finden Sie unter „Hilfe“ in der Menüleiste des Hauptfensters.</translation>
    </message>
    <message>
        <source>* This diary file is password protected.</source>
        <translation>* Diese Tagebuchdatei ist passwortgeschützt.</translation>
    </message>
    <message>
        <source>Quillbook is installed in the following directory:</source>
        <translation>Quillbook ist in folgendem Ordner installiert:</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; when finished ---&gt;</source>
        <translation>Danach auf „OK“ ---&gt;</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Spelling lan&amp;guage:</source>
        <translation>&amp;Rechtschreibung:</translation>
    </message>
    <message>
        <source>Create a Key Disk</source>
        <translation>Schlüsseldiskette erstellen</translation>
    </message>
    <message>
        <source>Create Key Disk</source>
        <translation>Schlüsseldiskette erstellen</translation>
    </message>
    <message>
        <source>Please insert a blank, formatted disk into drive A: or B: then click &apos;Make Disk&apos; or click &apos;Cancel&apos; below to exit this procedure.</source>
        <translation>Legen Sie eine leere, formatierte Diskette in Laufwerk A: oder B: ein und klicken Sie auf „Erstellen“, oder unten auf „Abbrechen“.</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>&amp;Laufwerk:</translation>
    </message>
    <message>
        <source>&amp;Make Disk</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>Click &apos;Cancel&apos; to exit this procedure --&gt;</source>
        <translation>„Abbrechen“ verlässt den Vorgang --&gt;</translation>
    </message>
    <message>
        <source>Optional Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Verify system date at every startup</source>
        <translation>Systemdatum bei jedem Start &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Back-Up on exit</source>
        <translation>Beim Beenden s&amp;ichern</translation>
    </message>
    <message>
        <source>&apos;&amp;Ecryption Process&apos; gauge visible at</source>
        <translation>Fortschritt beim &amp;Verschlüsseln zeigen ab</translation>
    </message>
    <message>
        <source>entry length of</source>
        <translation>Einträgen mit</translation>
    </message>
    <message>
        <source>Gauge from an entry length of, in words</source>
        <translation>Fortschritt beim Verschlüsseln zeigen ab Einträgen mit so vielen Wörtern</translation>
    </message>
    <message>
        <source>words.</source>
        <translation>Wörtern.</translation>
    </message>
    <message>
        <source>To make your new diary, you must enter your name now.  You may enter your full name or just your first name if you like, then press &apos;Enter.&apos;</source>
        <translation>Für Ihr neues Tagebuch geben Sie jetzt bitte Ihren Namen ein, den vollen Namen oder nur den Vornamen, und drücken Sie dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>Quillbook has created a diary file name for you already. To accept it, press &apos;Enter&apos; now.  You may change it if you like, then press &apos;Enter&apos;.</source>
        <translation>Quillbook hat bereits einen Dateinamen für Ihr Tagebuch vorgeschlagen. Drücken Sie die Eingabetaste, um ihn zu übernehmen, oder ändern Sie ihn und drücken Sie dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>Quillbook uses the &apos;maximum average number of words&apos; setting to determine the most words you will enter per diary entry (on average).  The default is 250 words.  Just press &apos;Enter&apos; to accept this setting, or change it then press &apos;Enter&apos;.  (The default setting is a good one to start with, you can always change it later.  See &apos;Reconfiguring a Diary File&apos; in &apos;Help&apos;.)</source>
        <translation>Mit der „durchschnittlichen Höchstzahl an Wörtern“ legt Quillbook fest, wie viele Wörter Sie je Eintrag (im Durchschnitt) höchstens schreiben. Vorgegeben sind 250 Wörter. Drücken Sie die Eingabetaste, um den Wert zu übernehmen, oder ändern Sie ihn und drücken Sie dann die Eingabetaste. (Der vorgegebene Wert ist ein guter Anfang und lässt sich später jederzeit ändern. Siehe „Reconfiguring a Diary File“ in der Hilfe.)</translation>
    </message>
    <message>
        <source>Enter a password now, then press &apos;Enter&apos;.  Without a password, anyone can open and read your diary.  (If you don&apos;t want one, just press &apos;Enter&apos;.)</source>
        <translation>Geben Sie jetzt ein Passwort ein und drücken Sie die Eingabetaste. Ohne Passwort kann jeder Ihr Tagebuch öffnen und lesen. (Wenn Sie keines möchten, drücken Sie einfach die Eingabetaste.)</translation>
    </message>
    <message>
        <source>Enter your password again, then press &apos;Enter&apos;.  This is to verify that you entered your password correctly.  If you didn&apos;t enter one, just press &apos;Enter&apos;.</source>
        <translation>Geben Sie Ihr Passwort noch einmal ein und drücken Sie die Eingabetaste. So wird geprüft, ob Sie es richtig eingegeben haben. Wenn Sie keines eingegeben haben, drücken Sie einfach die Eingabetaste.</translation>
    </message>
    <message>
        <source>You&apos;re done!  Just click the button marked &apos;Create New&apos; below and you can immediately begin using your diary.</source>
        <translation>Fertig! Klicken Sie unten auf „Neu erstellen“, und Sie können Ihr Tagebuch sofort benutzen.</translation>
    </message>
    <message>
        <source>Step #%1:</source>
        <translation>Schritt %1:</translation>
    </message>
    <message>
        <source>You must use at least three letters for your name.</source>
        <translation>Ihr Name muss mindestens drei Buchstaben haben.</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Name eingeben</translation>
    </message>
    <message>
        <source>Please re-enter your name a little differently.  That name already exists in Quillbook.</source>
        <translation>Bitte geben Sie Ihren Namen etwas anders ein. Dieser Name ist in Quillbook bereits vorhanden.</translation>
    </message>
    <message>
        <source>Quillbook has modified your name to: %1   Is this OK?</source>
        <translation>Quillbook hat Ihren Namen geändert in: %1   Ist das in Ordnung?</translation>
    </message>
    <message>
        <source>Name Changed</source>
        <translation>Name geändert</translation>
    </message>
    <message>
        <source>You have entered an awfully peculiar name.  Please make sure that you have at least two letters in it.</source>
        <translation>Sie haben einen sehr ungewöhnlichen Namen eingegeben. Bitte achten Sie darauf, dass er mindestens zwei Buchstaben enthält.</translation>
    </message>
    <message>
        <source>Peculiar Name</source>
        <translation>Ungewöhnlicher Name</translation>
    </message>
    <message>
        <source>The diary file name that you&apos;ve entered above is invalid.  A valid file name will consist of one letter followed by any combination of letters and numbers, followed by a &apos;.QBJ&apos;.  Please make your corrections now.</source>
        <translation>Der oben eingegebene Dateiname ist ungültig. Ein gültiger Dateiname besteht aus einem Buchstaben, gefolgt von beliebigen Buchstaben und Ziffern, und endet auf „.QBJ“. Bitte korrigieren Sie ihn jetzt.</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>The average maximum number of words per diary entry must be between 100 and 1875.</source>
        <translation>Die durchschnittliche Höchstzahl an Wörtern je Eintrag muss zwischen 100 und 1875 liegen.</translation>
    </message>
    <message>
        <source>Maximum Number of Words</source>
        <translation>Höchstzahl an Wörtern</translation>
    </message>
    <message>
        <source>The file name you&apos;ve entered is currently on your hard drive.  If you would like to reinstate a diary file, click &apos;Reinstate&apos;.  Otherwise, rename your file to something else.</source>
        <translation>Eine Datei dieses Namens ist bereits auf Ihrer Festplatte. Wenn Sie eine Tagebuchdatei wieder einbinden möchten, klicken Sie auf „Wieder einbinden“. Andernfalls wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Datei bereits vorhanden</translation>
    </message>
    <message>
        <source>That diary file name is already used by %1&apos;s diary, although the file itself is missing.  Please choose another file name.</source>
        <translation>Dieser Dateiname gehört bereits zum Tagebuch von %1, auch wenn die Datei selbst fehlt. Bitte wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>File Name In Use</source>
        <translation>Dateiname vergeben</translation>
    </message>
    <message>
        <source>That diary file does not exist.  Try another file name.</source>
        <translation>Diese Tagebuchdatei gibt es nicht. Versuchen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>No Diary File</source>
        <translation>Keine Tagebuchdatei</translation>
    </message>
    <message>
        <source>This diary&apos;s password is different from the one you have supplied.  Check the password and try again.</source>
        <translation>Das Passwort dieses Tagebuchs ist ein anderes als das eingegebene. Prüfen Sie das Passwort und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>%1&apos;s diary file has been successfully reinstated.</source>
        <translation>Die Tagebuchdatei von %1 wurde wieder eingebunden.</translation>
    </message>
    <message>
        <source>Reinstated</source>
        <translation>Wieder eingebunden</translation>
    </message>
    <message>
        <source>You either have a disk access problem or the file that Quillbook tried reinstate was either, not a diary file or it was corrupted.  It can not be reinstated.</source>
        <translation>Entweder ist beim Zugriff auf den Datenträger ein Fehler aufgetreten, oder die Datei, die Quillbook wieder einbinden wollte, ist keine Tagebuchdatei oder beschädigt. Sie kann nicht wieder eingebunden werden.</translation>
    </message>
    <message>
        <source>That diary file is already in use by %1&apos;s diary.  It can not be reinstated twice.</source>
        <translation>Diese Tagebuchdatei gehört bereits zum Tagebuch von %1. Sie kann nicht zweimal eingebunden werden.</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Bereits eingebunden</translation>
    </message>
    <message>
        <source>Create a New Diary</source>
        <translation>Neues Tagebuch erstellen</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Bitte geben Sie Ihren Namen ein:</translation>
    </message>
    <message>
        <source>Your diary file will be saved as:</source>
        <translation>Ihre Tagebuchdatei wird gespeichert als:</translation>
    </message>
    <message>
        <source>Enter the average maximum number of words allowed per diary entry:</source>
        <translation>Durchschnittliche Höchstzahl an Wörtern je Eintrag:</translation>
    </message>
    <message>
        <source>Please enter a password:</source>
        <translation>Bitte geben Sie ein Passwort ein:</translation>
    </message>
    <message>
        <source>Please enter password again:</source>
        <translation>Bitte Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Create &amp;New</source>
        <translation>&amp;Neu erstellen</translation>
    </message>
    <message>
        <source>&amp;Reinstate</source>
        <translation>&amp;Wieder einbinden</translation>
    </message>
    <message>
        <source>Click &apos;Create New&apos; if this is a new diary.</source>
        <translation>Klicken Sie auf „Neu erstellen“ für ein neues Tagebuch.</translation>
    </message>
    <message>
        <source>Click &apos;Reinstate&apos; to re-activate a diary file. (See &apos;Reinstating a Diary File&apos; in &apos;Help&apos; on the main menu bar before clicking &apos;Reinstate&apos;.)</source>
        <translation>Klicken Sie auf „Wieder einbinden“, um eine Tagebuchdatei wieder zu verwenden. (Lesen Sie vorher „Reinstating a Diary File“ unter „Hilfe“ in der Menüleiste des Hauptfensters.)</translation>
    </message>
    <message>
        <source>Click &apos;Cancel&apos; to exit this procedure.</source>
        <translation>Klicken Sie auf „Abbrechen“, um den Vorgang zu verlassen.</translation>
    </message>
    <message>
        <source>.QBJ</source>
        <translation>.QBJ</translation>
    </message>
    <message>
        <source>Click this button to reinstate a diary.  See &apos;Reinstating a Diary File&apos; in &apos;Help&apos; on the menu bar of Quillbook&apos;s main entry screen for information on this procedure.</source>
        <translation>Klicken Sie hier, um ein Tagebuch wieder einzubinden. Näheres unter „Reinstating a Diary File“ in der Hilfe (Menüleiste des Hauptfensters).</translation>
    </message>
    <message>
        <source>About Quillbook</source>
        <translation>Über Quillbook</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>You don&apos;t have enough memory to run Quillbook on this computer.  Sorry.</source>
        <translation>Dieser Computer hat leider nicht genug Arbeitsspeicher für Quillbook.</translation>
    </message>
    <message>
        <source>Out Of Memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Because this is your first time using Quillbook since you installed it, and because of the date sensitive nature of a personal diary, you will be prompted to verify the current date and time.</source>
        <translation>Da Sie Quillbook zum ersten Mal seit der Installation benutzen und es bei einem Tagebuch auf das Datum ankommt, werden Sie gebeten, das aktuelle Datum und die Uhrzeit zu bestätigen.</translation>
    </message>
    <message>
        <source>Verify System Date/Time</source>
        <translation>Systemdatum/-uhrzeit bestätigen</translation>
    </message>
    <message>
        <source>You are highly encouraged to create a KeyDisk. This will be required to transfer Quillbook&apos;s diary files from one computer to another, or restore diary files in the event of disk failure. Do you want to do that now?</source>
        <translation>Es wird dringend empfohlen, eine Schlüsseldiskette zu erstellen. Sie wird gebraucht, um Quillbooks Tagebuchdateien auf einen anderen Computer zu übertragen oder nach einem Festplattenausfall wiederherzustellen. Möchten Sie das jetzt tun?</translation>
    </message>
    <message>
        <source>Create KeyDisk</source>
        <translation>Schlüsseldiskette erstellen</translation>
    </message>
    <message>
        <source>Would you like to create a new diary for yourself now? (If you feel uncomfortable, you may click &apos;No&apos; then choose &apos;Help&apos; from the main menu bar and look for &apos;Creating a New Diary&apos; under the table of contents.</source>
        <translation>Möchten Sie jetzt ein neues Tagebuch für sich anlegen? (Wenn Sie unsicher sind, klicken Sie auf „Nein“, wählen Sie dann „Hilfe“ in der Menüleiste und suchen Sie im Inhaltsverzeichnis „Creating a New Diary“.)</translation>
    </message>
    <message>
        <source>Create a New Diary?</source>
        <translation>Neues Tagebuch erstellen?</translation>
    </message>
    <message>
        <source>Your system date/time is incorrect.  Your system date must occur after the last date in your diary (%1).  Would you like to change the date/time now?</source>
        <translation>Datum/Uhrzeit des Systems stimmen nicht. Das Systemdatum muss nach dem letzten Datum in Ihrem Tagebuch (%1) liegen. Möchten Sie Datum/Uhrzeit jetzt ändern?</translation>
    </message>
    <message>
        <source>System Clock Failure</source>
        <translation>Fehler der Systemuhr</translation>
    </message>
    <message>
        <source>Quillbook will not allow you to change a permanent entry.</source>
        <translation>Quillbook lässt nicht zu, dass Sie einen dauerhaften Eintrag ändern.</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>You have erased a saved entry.  Do you want your current entry erased?</source>
        <translation>Sie haben einen gespeicherten Eintrag geleert. Soll Ihr aktueller Eintrag gelöscht werden?</translation>
    </message>
    <message>
        <source>Entry Erased</source>
        <translation>Eintrag gelöscht</translation>
    </message>
    <message>
        <source>Quillbook is already running with the diaries of this installation (process %1).  Switch to that window, or close it, then start Quillbook again.</source>
        <translation>Quillbook läuft bereits mit den Tagebüchern dieser Installation (Prozess %1). Wechseln Sie zu diesem Fenster oder schließen Sie es und starten Sie Quillbook dann erneut.</translation>
    </message>
    <message>
        <source>Quillbook is already running with the diaries of this installation.  Switch to that window, or close it, then start Quillbook again.</source>
        <translation>Quillbook läuft bereits mit den Tagebüchern dieser Installation. Wechseln Sie zu diesem Fenster oder schließen Sie es und starten Sie Quillbook dann erneut.</translation>
    </message>
    <message>
        <source>Quillbook In Use</source>
        <translation>Quillbook wird bereits verwendet</translation>
    </message>
    <message>
        <source>Your hard drive is full.  Quillbook tried to back-up all data files, but could not complete the procedure.</source>
        <translation>Ihre Festplatte ist voll. Quillbook hat versucht, alle Datendateien zu sichern, konnte den Vorgang aber nicht abschließen.</translation>
    </message>
    <message>
        <source>Hard Drive Full</source>
        <translation>Festplatte voll</translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to back-up Quillbook&apos;s files.  Your diary file(s) may NOT be backed-up.</source>
        <translation>Beim Sichern der Dateien von Quillbook ist ein unerwarteter Fehler aufgetreten. Ihre Tagebuchdatei(en) wurde(n) möglicherweise NICHT gesichert.</translation>
    </message>
    <message>
        <source>No Back-Up</source>
        <translation>Keine Sicherung</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not available in this version of Quillbook.</source>
        <translation>„%1“ ist in dieser Version von Quillbook nicht verfügbar.</translation>
    </message>
    <message>
        <source>&amp;New Diary</source>
        <translation>&amp;Neues Tagebuch</translation>
    </message>
    <message>
        <source>&amp;Open Diary</source>
        <translation>Tagebuch ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Re&amp;configure</source>
        <translation>&amp;Umkonfigurieren</translation>
    </message>
    <message>
        <source>&amp;Remove Diary</source>
        <translation>Tagebuch &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Import Entries</source>
        <translation>Einträge &amp;importieren</translation>
    </message>
    <message>
        <source>&amp;Export Entries</source>
        <translation>Einträge e&amp;xportieren</translation>
    </message>
    <message>
        <source>Save Entries as &amp;Text...</source>
        <translation>Einträge als &amp;Text speichern...</translation>
    </message>
    <message>
        <source>&amp;Print Entry</source>
        <translation>Eintrag &amp;drucken</translation>
    </message>
    <message>
        <source>Create a &amp;KeyDisk</source>
        <translation>&amp;Schlüsseldiskette erstellen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Bookmark</source>
        <translation>&amp;Lesezeichen</translation>
    </message>
    <message>
        <source>Statis&amp;tics...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
    <message>
        <source>Change &amp;Password</source>
        <translation>&amp;Passwort ändern</translation>
    </message>
    <message>
        <source>Change &amp;Font</source>
        <translation>Sc&amp;hrift ändern</translation>
    </message>
    <message>
        <source>Check Spe&amp;lling</source>
        <translation>&amp;Rechtschreibung prüfen</translation>
    </message>
    <message>
        <source>&amp;Change Date/Time</source>
        <translation>&amp;Datum/Uhrzeit ändern</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Help   -   F1</source>
        <translation>&amp;Hilfe   -   F1</translation>
    </message>
    <message>
        <source>&amp;About Quillbook</source>
        <translation>Ü&amp;ber Quillbook</translation>
    </message>
    <message>
        <source>&amp;Goto</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Unsaved Entry Found</source>
        <translation>Ungespeicherter Eintrag gefunden</translation>
    </message>
    <message>
        <source>Quillbook found an entry for today (%1) that was never saved, most likely because Quillbook or your computer stopped before it could be saved.  Do you want it put back into your diary?  (If you choose &apos;No&apos;, it will be discarded.)</source>
        <translation>Quillbook hat einen Eintrag für heute (%1) gefunden, der nie gespeichert wurde, wahrscheinlich weil Quillbook oder Ihr Computer vorher angehalten hat. Möchten Sie ihn wieder in Ihr Tagebuch übernehmen? (Bei „Nein“ wird er verworfen.)</translation>
    </message>
    <message>
        <source>Quillbook found an entry for %1 that was never saved, most likely because Quillbook or your computer stopped before it could be saved.  Do you want it saved as your entry for %1?  (If you choose &apos;No&apos;, it will be discarded.)</source>
        <translation>Quillbook hat einen Eintrag für %1 gefunden, der nie gespeichert wurde, wahrscheinlich weil Quillbook oder Ihr Computer vorher angehalten hat. Möchten Sie ihn als Ihren Eintrag für %1 speichern? (Bei „Nein“ wird er verworfen.)</translation>
    </message>
    <message>
        <source>Quillbook found an entry for %1 that was never saved, most likely because Quillbook or your computer stopped before it could be saved.  It cannot be saved for that day without changing a permanent entry.  Do you want it added to today&apos;s entry instead?  (If you choose &apos;No&apos;, it will be discarded.)</source>
        <translation>Quillbook hat einen Eintrag für %1 gefunden, der nie gespeichert wurde, wahrscheinlich weil Quillbook oder Ihr Computer vorher angehalten hat. Für diesen Tag kann er nicht gespeichert werden, ohne einen dauerhaften Eintrag zu ändern. Möchten Sie ihn stattdessen an den heutigen Eintrag anfügen? (Bei „Nein“ wird er verworfen.)</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Quillbook Help</source>
        <translation>Quillbook-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Find a topic:</source>
        <translation>&amp;Thema suchen:</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Quillbook - %1&apos;s Diary</source>
        <translation>Quillbook - Tagebuch von %1</translation>
    </message>
    <message>
        <source>Quillbook - No diary in use</source>
        <translation>Quillbook - Kein Tagebuch geöffnet</translation>
    </message>
    <message>
        <source>Entry:</source>
        <translation>Eintrag:</translation>
    </message>
    <message>
        <source>Estimated words remaining:</source>
        <translation>Geschätzte verbleibende Wörter:</translation>
    </message>
    <message>
        <source>Encryption Process...please wait</source>
        <translation>Verschlüsselung ... bitte warten</translation>
    </message>
    <message>
        <source>&lt;-- Click to open your diary.</source>
        <translation>&lt;-- Klicken, um Ihr Tagebuch zu öffnen.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>H&amp;ide</source>
        <translation>&amp;Ausblenden</translation>
    </message>
    <message>
        <source>not stored: %1; a diary keeps Western European letters</source>
        <translation>nicht gespeichert: %1; ein Tagebuch kann nur westeuropäische Zeichen aufnehmen</translation>
    </message>
    <message>
        <source>%1 character of the paste did not fit the entry&apos;s room</source>
        <translation>%1 Zeichen des Eingefügten passte nicht mehr in den Eintrag</translation>
    </message>
    <message>
        <source>%1 character did not fit the entry&apos;s room</source>
        <translation>%1 Zeichen passte nicht mehr in den Eintrag</translation>
    </message>
    <message>
        <source>%1 characters of the paste did not fit the entry&apos;s room</source>
        <translation>%1 Zeichen des Eingefügten passten nicht mehr in den Eintrag</translation>
    </message>
    <message>
        <source>%1 characters did not fit the entry&apos;s room</source>
        <translation>%1 Zeichen passten nicht mehr in den Eintrag</translation>
    </message>
    <message>
        <source>&amp;Add to Dictionary</source>
        <translation>Zum Wörterbuch &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(keine Vorschläge)</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed.  Install one for your language (hunspell-en-us, for example) to check spelling.</source>
        <translation>Es ist kein Wörterbuch für die Rechtschreibprüfung installiert. Installieren Sie eines für Ihre Sprache (zum Beispiel hunspell-de-de), um die Rechtschreibung zu prüfen.</translation>
    </message>
    <message>
        <source>Quillbook is capable of creating and maintaining 10 individual diaries.  For additional information choose &apos;Creating More Than 10 Diaries&apos; from &apos;Help&apos; on the main menu bar.</source>
        <translation>Quillbook kann bis zu 10 Tagebücher anlegen und führen. Weitere Informationen finden Sie unter „Creating More Than 10 Diaries“ in der Hilfe der Menüleiste.</translation>
    </message>
    <message>
        <source>Quillbook Full</source>
        <translation>Quillbook ist voll</translation>
    </message>
    <message>
        <source>Your hard drive is full.  After you correct this problem, you may need erase the &apos;GenInfo.qbg&apos; file in the directory where you&apos;ve installed Quillbook, then restart Quillbook.</source>
        <translation>Ihre Festplatte ist voll. Nachdem Sie das behoben haben, müssen Sie womöglich die Datei „GenInfo.qbg“ im Installationsordner von Quillbook löschen und Quillbook neu starten.</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>An unexpected error has occured while accessing a Quillbook data file.  Please see &apos;GenInfo.qbg File Error&apos; in &apos;Help&apos; on the main menu bar immediately.</source>
        <translation>Beim Zugriff auf eine Datendatei von Quillbook ist ein unerwarteter Fehler aufgetreten. Bitte lesen Sie sofort „GenInfo.qbg File Error“ in der Hilfe der Menüleiste.</translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to access a Quillbook data file.  See &apos;GenInfo.qbg&apos; File Error&apos; in &apos;Help&apos; on the menu bar of Quillbook&apos;s main entry screen immediately.</source>
        <translation>Beim Zugriff auf eine Datendatei von Quillbook ist ein unerwarteter Fehler aufgetreten. Bitte lesen Sie sofort „GenInfo.qbg File Error“ in der Hilfe der Menüleiste des Hauptfensters.</translation>
    </message>
    <message>
        <source>The diary list (GenInfo.qbg) could not be read whole, so it will not be rewritten. Nothing was changed.</source>
        <translation>Die Tagebuchliste (GenInfo.qbg) konnte nicht vollständig gelesen werden und wird daher nicht neu geschrieben. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>GenInfo.qbg File Error</source>
        <translation>Fehler in der Datei GenInfo.qbg</translation>
    </message>
    <message>
        <source>An unexpected error has occured while accessing a Quillbook data file.  Your diary has been closed.  Please see &apos;Data file access error&apos; in &apos;Help&apos; on the main menu bar immediately.</source>
        <translation>Beim Zugriff auf eine Datendatei von Quillbook ist ein unerwarteter Fehler aufgetreten. Ihr Tagebuch wurde geschlossen. Bitte lesen Sie sofort „Data file access error“ in der Hilfe der Menüleiste.</translation>
    </message>
    <message>
        <source>There is a problem with the diary file you are trying to open.  The password code in the diary file doesn&apos;t match the one your currently using. Your diary file may be corrupted.</source>
        <translation>Mit der Tagebuchdatei, die Sie öffnen möchten, stimmt etwas nicht. Der Passwortcode in der Datei passt nicht zu dem, den Sie gerade verwenden. Ihre Tagebuchdatei ist möglicherweise beschädigt.</translation>
    </message>
    <message>
        <source>Incorrect Password/Corrupted File</source>
        <translation>Falsches Passwort/beschädigte Datei</translation>
    </message>
    <message>
        <source>Your hard drive is full. Your last entry is most likely lost. You need exit Quillbook, correct this problem and restart Quillbook.</source>
        <translation>Ihre Festplatte ist voll. Ihr letzter Eintrag ist wahrscheinlich verloren. Beenden Sie Quillbook, beheben Sie das Problem und starten Sie Quillbook neu.</translation>
    </message>
    <message>
        <source>This diary already holds 9999 entries, the most a diary file can keep.  Today&apos;s entry can not be added to it.</source>
        <translation>Dieses Tagebuch enthält bereits 9999 Einträge, mehr kann eine Tagebuchdatei nicht aufnehmen. Der heutige Eintrag kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Diary Full</source>
        <translation>Tagebuch voll</translation>
    </message>
    <message>
        <source>This entry is too long for its place in the diary file and has not been stored.  Please shorten it by a few characters, then record it again.</source>
        <translation>Dieser Eintrag ist zu lang für seinen Platz in der Tagebuchdatei und wurde nicht gespeichert. Bitte kürzen Sie ihn um einige Zeichen und speichern Sie ihn dann erneut.</translation>
    </message>
    <message>
        <source>Entry Too Long</source>
        <translation>Eintrag zu lang</translation>
    </message>
    <message>
        <source>Please enter a valid date in the following format: &apos;mm-dd-yyyy&apos;.</source>
        <translation>Bitte geben Sie ein gültiges Datum in dieser Form ein: „mm-dd-yyyy“ (Monat-Tag-Jahr).</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>To change the current bookmark for %1, make your change below, then click &apos;Change&apos; to the right or click &apos;Remove&apos; to erase this bookmark.</source>
        <translation>Um das Lesezeichen für %1 zu ändern, ändern Sie es unten und klicken Sie dann rechts auf „Ändern“, oder auf „Entfernen“, um es zu löschen.</translation>
    </message>
    <message>
        <source>To create a bookmark for %1, enter a bookmark name below, then click the &apos;Create&apos; button to the right.</source>
        <translation>Um ein Lesezeichen für %1 anzulegen, geben Sie unten einen Namen ein und klicken Sie dann rechts auf „Anlegen“.</translation>
    </message>
    <message>
        <source>The bookmark name you entered already exists.</source>
        <translation>Ein Lesezeichen dieses Namens gibt es bereits.</translation>
    </message>
    <message>
        <source>Duplicate Bookmark</source>
        <translation>Doppeltes Lesezeichen</translation>
    </message>
    <message>
        <source>Goto...</source>
        <translation>Gehe zu...</translation>
    </message>
    <message>
        <source>Specific date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Erster</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Letzter</translation>
    </message>
    <message>
        <source>Bookmarks:</source>
        <translation>Lesezeichen:</translation>
    </message>
    <message>
        <source>Days with entries</source>
        <translation>Tage mit Einträgen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Days in bold have an entry; highlighted days have a bookmark.  Click one to go there.</source>
        <translation>Fett gedruckte Tage haben einen Eintrag, hervorgehobene ein Lesezeichen. Klicken Sie auf einen Tag, um dorthin zu gehen.</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Current bookmarks:</source>
        <translation>Vorhandene Lesezeichen:</translation>
    </message>
    <message>
        <source>Bookmark name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>C&amp;reate</source>
        <translation>&amp;Anlegen</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>Quillbook allows you to create up to 25 bookmarks.  You now have 25 created.</source>
        <translation>In Quillbook können Sie bis zu 25 Lesezeichen anlegen. Sie haben jetzt 25.</translation>
    </message>
    <message>
        <source>You will need to remove a current bookmark to add any more new ones.</source>
        <translation>Um weitere anzulegen, müssen Sie zuerst ein vorhandenes Lesezeichen entfernen.</translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation>Bitte geben Sie ein gültiges Datum ein.</translation>
    </message>
    <message>
        <source>The date range you&apos;ve entered is invalid.  The last entry in your diary is dated %1.</source>
        <translation>Der eingegebene Zeitraum ist ungültig. Der letzte Eintrag in Ihrem Tagebuch ist vom %1.</translation>
    </message>
    <message>
        <source>Invalid Date Range</source>
        <translation>Ungültiger Zeitraum</translation>
    </message>
    <message>
        <source>Your current entry is blank.  If you wish to print a range of entries other than your current one, choose the &apos;Print from/to entry dates&apos; option above.</source>
        <translation>Ihr aktueller Eintrag ist leer. Wenn Sie andere Einträge drucken möchten, wählen Sie oben „Einträge von/bis drucken“.</translation>
    </message>
    <message>
        <source>Can not print</source>
        <translation>Drucken nicht möglich</translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to print.  As a precaution, your diary has been closed.  You will need to reopen it now.</source>
        <translation>Beim Drucken ist ein unerwarteter Fehler aufgetreten. Zur Sicherheit wurde Ihr Tagebuch geschlossen. Bitte öffnen Sie es jetzt erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t print</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to print.  As a precaution, you diary has been closed.  You will need to reopen it now.</source>
        <translation>Beim Drucken ist ein unerwarteter Fehler aufgetreten. Zur Sicherheit wurde Ihr Tagebuch geschlossen. Bitte öffnen Sie es jetzt erneut.</translation>
    </message>
    <message>
        <source>Print Entry</source>
        <translation>Eintrag drucken</translation>
    </message>
    <message>
        <source>Print current entry only</source>
        <translation>Nur den aktuellen Eintrag drucken</translation>
    </message>
    <message>
        <source>Print from/to entry dates</source>
        <translation>Einträge von/bis drucken</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Printing... Please wait</source>
        <translation>Es wird gedruckt ... bitte warten</translation>
    </message>
    <message>
        <source>Please enter a valid date in the following format: 01-01-1996</source>
        <translation>Bitte geben Sie ein gültiges Datum in dieser Form ein (Monat-Tag-Jahr): 01-01-1996</translation>
    </message>
    <message>
        <source>The last entry in your diary is dated %1.  Please enter a valid date range.</source>
        <translation>Der letzte Eintrag in Ihrem Tagebuch ist vom %1. Bitte geben Sie einen gültigen Zeitraum ein.</translation>
    </message>
    <message>
        <source>You must first type a word or phrase in the box next to &apos;Search for:&apos; above.  Then click &apos;SEARCH&apos;.</source>
        <translation>Geben Sie zuerst oben neben „Suchen nach:“ ein Wort oder eine Wendung ein. Klicken Sie dann auf „Suchen“.</translation>
    </message>
    <message>
        <source>Nothing To Search For</source>
        <translation>Kein Suchbegriff</translation>
    </message>
    <message>
        <source>Please enter a date range that is within the range of your diary&apos;s entry date(s).</source>
        <translation>Bitte geben Sie einen Zeitraum ein, der innerhalb der Einträge Ihres Tagebuchs liegt.</translation>
    </message>
    <message>
        <source>Invalid Date(s)</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>The search word or phrase you provided is used very frequently. Quillbook wasn&apos;t able to search every entry. It did, however, find 250 entries for you to look through.</source>
        <translation>Der Suchbegriff kommt sehr häufig vor. Quillbook konnte nicht alle Einträge durchsuchen, hat aber 250 Einträge zum Durchsehen gefunden.</translation>
    </message>
    <message>
        <source>Didn&apos;t Search Entire Diary</source>
        <translation>Nicht das ganze Tagebuch durchsucht</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>Keine Treffer gefunden.</translation>
    </message>
    <message>
        <source>No Matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Your computer doesn&apos;t have enough memory to complete this procedure, sorry.</source>
        <translation>Ihr Computer hat leider nicht genug Arbeitsspeicher für diesen Vorgang.</translation>
    </message>
    <message>
        <source>Quillbook Memory Search</source>
        <translation>Quillbook-Suche</translation>
    </message>
    <message>
        <source>Search for: </source>
        <translation>Suchen nach: </translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Search &amp;all entries</source>
        <translation>&amp;Alle Einträge</translation>
    </message>
    <message>
        <source>Search only &amp;entries from:</source>
        <translation>Nur &amp;Einträge von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Search only entries from</source>
        <translation>Nur Einträge von</translation>
    </message>
    <message>
        <source>Matching Dates:</source>
        <translation>Gefundene Tage:</translation>
    </message>
    <message>
        <source>Check to &amp;print when you click &apos;DONE&apos;</source>
        <translation>Anhaken zum &amp;Drucken bei „Fertig“</translation>
    </message>
    <message>
        <source>&lt;- &amp;Clear All Checked Entries</source>
        <translation>&lt;- Alle &amp;Haken entfernen</translation>
    </message>
    <message>
        <source>Encryption Process... Please wait</source>
        <translation>Verschlüsselung ... bitte warten</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Quillbook is now searching your diary... please wait</source>
        <translation>Quillbook durchsucht Ihr Tagebuch ... bitte warten</translation>
    </message>
    <message>
        <source>Matches Found:</source>
        <translation>Treffer:</translation>
    </message>
    <message>
        <source>Writing Statistics</source>
        <translation>Schreibstatistik</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Einträge:</translation>
    </message>
    <message>
        <source>Words written:</source>
        <translation>Geschriebene Wörter:</translation>
    </message>
    <message>
        <source>Longest run:</source>
        <translation>Längste Folge:</translation>
    </message>
    <message>
        <source>Current run:</source>
        <translation>Aktuelle Folge:</translation>
    </message>
    <message>
        <source>Words per month:</source>
        <translation>Wörter pro Monat:</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>&amp;Tage:</translation>
    </message>
    <message>
        <source>Days of %1</source>
        <translation>Tage des Jahres %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Reading your diary... please wait</source>
        <translation>Ihr Tagebuch wird gelesen ... bitte warten</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>kein Eintrag</translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation>%1 Wort</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
    <message>
        <source>Click a day or press Enter to read its entry.</source>
        <translation>Klicken Sie auf einen Tag oder drücken Sie die Eingabetaste, um seinen Eintrag zu lesen.</translation>
    </message>
    <message>
        <source>%1&apos;s diary is</source>
        <translation>Das Tagebuch von %1 ist</translation>
    </message>
    <message>
        <source>%1&apos;s diary is already open.</source>
        <translation>Das Tagebuch von %1 ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>Already Open</source>
        <translation>Bereits geöffnet</translation>
    </message>
    <message>
        <source>The diary file for %1 is not in the directory where Quillbook is installed.  Please correct this problem, then try again.</source>
        <translation>Die Tagebuchdatei von %1 ist nicht im Installationsordner von Quillbook. Bitte beheben Sie das und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to access your hard drive.</source>
        <translation>Beim Zugriff auf Ihre Festplatte ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Incorrect password.  Sorry.</source>
        <translation>Falsches Passwort.</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Kein Zugriff</translation>
    </message>
    <message>
        <source>Open a Diary</source>
        <translation>Tagebuch öffnen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Please select your name from the following list then click OK.</source>
        <translation>Bitte wählen Sie Ihren Namen aus der Liste und klicken Sie dann auf „OK“.</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to open your diary.</source>
        <translation>Klicken Sie auf „OK“, um Ihr Tagebuch zu öffnen.</translation>
    </message>
    <message>
        <source>Password Protected Diary</source>
        <translation>Passwortgeschütztes Tagebuch</translation>
    </message>
    <message>
        <source>password protected.  Please enter password:</source>
        <translation>passwortgeschützt. Bitte Passwort eingeben:</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>The date you&apos;ve entered is invalid, please re-enter.</source>
        <translation>Das eingegebene Datum ist ungültig, bitte geben Sie es erneut ein.</translation>
    </message>
    <message>
        <source>Quillbook could not set its clock to that date.  Please choose another date.</source>
        <translation>Quillbook konnte seine Uhr nicht auf dieses Datum stellen. Bitte wählen Sie ein anderes Datum.</translation>
    </message>
    <message>
        <source>Quillbook could not set its clock to that time.  Please choose another time.</source>
        <translation>Quillbook konnte seine Uhr nicht auf diese Uhrzeit stellen. Bitte wählen Sie eine andere Uhrzeit.</translation>
    </message>
    <message>
        <source>Please use the +/- keys to set the date and time below.  If they are correct, click &apos;OK&apos;.</source>
        <translation>Stellen Sie Datum und Uhrzeit unten mit den Tasten +/- ein. Wenn sie stimmen, klicken Sie auf „OK“.</translation>
    </message>
    <message>
        <source>Enter today&apos;s date:</source>
        <translation>Heutiges Datum:</translation>
    </message>
    <message>
        <source>Month     Day      Year</source>
        <translation>Monat     Tag      Jahr</translation>
    </message>
    <message>
        <source>Enter the time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source> Hour       Min    AM/PM</source>
        <translation> Std.       Min.   AM/PM</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>Please enter a date as mm-dd-yyyy, or FIRST or LAST.</source>
        <translation>Bitte geben Sie ein Datum als mm-dd-yyyy (Monat-Tag-Jahr) ein, oder FIRST oder LAST.</translation>
    </message>
    <message>
        <source>There are no entries between those dates, so no file was written.</source>
        <translation>Zwischen diesen Daten gibt es keine Einträge, daher wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Nothing Saved</source>
        <translation>Nichts gespeichert</translation>
    </message>
    <message>
        <source>Entries cannot be saved in the folder that holds your diaries (%1).  Please choose another folder.</source>
        <translation>Einträge können nicht im Ordner Ihrer Tagebücher (%1) gespeichert werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Anderen Ordner wählen</translation>
    </message>
    <message>
        <source>1 entry was saved to %1.</source>
        <translation>1 Eintrag wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <source>%1 entries were saved to %2.</source>
        <translation>%1 Einträge wurden in %2 gespeichert.</translation>
    </message>
    <message>
        <source>Entries Saved</source>
        <translation>Einträge gespeichert</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>permission was denied</source>
        <translation>der Zugriff wurde verweigert</translation>
    </message>
    <message>
        <source>the folder was not found</source>
        <translation>der Ordner wurde nicht gefunden</translation>
    </message>
    <message>
        <source>an entry of the diary could not be read</source>
        <translation>ein Eintrag des Tagebuchs konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The entries could not be saved to %1: %2.  Any file of that name was left as it was.</source>
        <translation>Die Einträge konnten nicht in %1 gespeichert werden: %2. Eine vorhandene Datei dieses Namens blieb unverändert.</translation>
    </message>
    <message>
        <source>Save Entries as Text</source>
        <translation>Einträge als Text speichern</translation>
    </message>
    <message>
        <source>Please enter the range of entry dates to save:</source>
        <translation>Bitte geben Sie den Zeitraum der zu speichernden Einträge ein:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>FIRST and LAST stand for the first and the last entry.</source>
        <translation>FIRST und LAST stehen für den ersten und den letzten Eintrag.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>&amp;Plain text</source>
        <translation>&amp;Reiner Text</translation>
    </message>
    <message>
        <source>&amp;Markdown</source>
        <translation>&amp;Markdown</translation>
    </message>
    <message>
        <source>The file is not scrambled: anyone who can open it can read these entries.</source>
        <translation>Die Datei ist nicht verschlüsselt: Wer sie öffnen kann, kann diese Einträge lesen.</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Please wait while Quillbook saves your selected entries...</source>
        <translation>Bitte warten Sie, während Quillbook die gewählten Einträge speichert ...</translation>
    </message>
    <message>
        <source>entries saved</source>
        <translation>Einträge gespeichert</translation>
    </message>
    <message>
        <source>Choose a File for the Entries</source>
        <translation>Datei für die Einträge wählen</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-Dateien (*.md)</translation>
    </message>
    <message>
        <source>(The smallest you can make your diary entries is %1 words.  The largest you can make your diary entries is 1875.)</source>
        <translation>(Ihre Einträge lassen sich auf mindestens%1 und höchstens 1875 Wörter einstellen.)</translation>
    </message>
    <message>
        <source>Currently your diary is set up to allow you to enter%1 words, on average, per entry.</source>
        <translation>Derzeit erlaubt Ihr Tagebuch im Durchschnitt%1 Wörter je Eintrag.</translation>
    </message>
    <message>
        <source>The last entry in your diary is dated %1.  Please enter a date range that is within your diary&apos;s limits.</source>
        <translation>Der letzte Eintrag in Ihrem Tagebuch ist vom %1. Bitte geben Sie einen Zeitraum innerhalb Ihres Tagebuchs ein.</translation>
    </message>
    <message>
        <source>Export: %1 to %2   Insert a blank, formated disk into Drive %3:, then click &apos;OK&apos;.</source>
        <translation>Export: %1 bis %2   Legen Sie eine leere, formatierte Diskette in Laufwerk %3: ein und klicken Sie dann auf „OK“.</translation>
    </message>
    <message>
        <source>Insert BLANK Disk</source>
        <translation>LEERE Diskette einlegen</translation>
    </message>
    <message>
        <source>A disk read/write error has occured while trying to write to the disk in Drive %1:, please fix this problem then try again.</source>
        <translation>Beim Schreiben auf die Diskette in Laufwerk %1: ist ein Lese-/Schreibfehler aufgetreten. Bitte beheben Sie das Problem und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Quillbook was not able to export all the entries you requested.  The disk in Drive A: is full.  You will need to export the rest (after %1) after this Export is completed.</source>
        <translation>Quillbook konnte nicht alle gewünschten Einträge exportieren. Die Diskette in Laufwerk A: ist voll. Exportieren Sie den Rest (nach dem %1), wenn dieser Export abgeschlossen ist.</translation>
    </message>
    <message>
        <source>No entries were exported.  The date range you entered is invalid.</source>
        <translation>Es wurden keine Einträge exportiert. Der eingegebene Zeitraum ist ungültig.</translation>
    </message>
    <message>
        <source>Nothing Exported</source>
        <translation>Nichts exportiert</translation>
    </message>
    <message>
        <source>Your selected entries have been exported.  Label your disk &apos;Exported Entries&apos; and keep it in a secure place as it is not encrypted.</source>
        <translation>Die gewählten Einträge wurden exportiert. Beschriften Sie die Diskette mit „Exportierte Einträge“ und bewahren Sie sie sicher auf, denn sie ist nicht verschlüsselt.</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Export erfolgreich</translation>
    </message>
    <message>
        <source>An error has occured while trying to export your selected entries.  Please attempt to correct the problem.  If you keep getting this message, and you don&apos;t have any external problems, your diary file may be corrupted.  See &apos;Data File Access Error&apos; in &apos;Help&apos; for important information.</source>
        <translation>Beim Exportieren der gewählten Einträge ist ein Fehler aufgetreten. Bitte versuchen Sie, das Problem zu beheben. Wenn diese Meldung immer wieder erscheint, ohne dass es einen äußeren Grund gibt, ist Ihre Tagebuchdatei möglicherweise beschädigt. Wichtige Hinweise finden Sie unter „Data File Access Error“ in der Hilfe.</translation>
    </message>
    <message>
        <source>You will need approximately %1 bytes free on your hard drive to complete this procedure.<byte value="xd"/>
<byte value="xd"/>
Click &apos;OK&apos; to continue.</source>
        <translation>Für diesen Vorgang brauchen Sie etwa %1 Bytes freien Platz auf Ihrer Festplatte.<byte value="xd"/>
<byte value="xd"/>
Klicken Sie auf „OK“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Hard Drive Space</source>
        <translation>Platz auf der Festplatte</translation>
    </message>
    <message>
        <source>Nothing imported.  All the entries you tried to import are already in your diary.</source>
        <translation>Nichts importiert. Alle Einträge, die Sie importieren wollten, sind bereits in Ihrem Tagebuch.</translation>
    </message>
    <message>
        <source>Nothing Imported</source>
        <translation>Nichts importiert</translation>
    </message>
    <message>
        <source>The &apos;Bookmarks&apos; that you&apos;ve created may not coorespond to the appropriate diary entry(s) now.  Check them and make any changes that you need to.</source>
        <translation>Ihre Lesezeichen zeigen jetzt möglicherweise nicht mehr auf die richtigen Einträge. Bitte prüfen Sie sie und ändern Sie sie bei Bedarf.</translation>
    </message>
    <message>
        <source>Note on Bookmarks</source>
        <translation>Hinweis zu Lesezeichen</translation>
    </message>
    <message>
        <source>%1 entries not imported because your diary already contains them.</source>
        <translation>%1 Einträge nicht importiert, weil Ihr Tagebuch sie bereits enthält.</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doppelte Einträge</translation>
    </message>
    <message>
        <source>Import successful.</source>
        <translation>Import erfolgreich.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>An error has occured while trying to read your &apos;Exported Entries&apos; disk.  Please correct this problem, then try again.  If you keep getting this message, your diary my be corrupted.  See &apos;Data Access File Error&apos; in &apos;Help&apos; for important information.</source>
        <translation>Beim Lesen Ihrer Diskette „Exportierte Einträge“ ist ein Fehler aufgetreten. Bitte beheben Sie das Problem und versuchen Sie es noch einmal. Wenn diese Meldung immer wieder erscheint, ist Ihr Tagebuch möglicherweise beschädigt. Wichtige Hinweise finden Sie unter „Data File Access Error“ in der Hilfe.</translation>
    </message>
    <message>
        <source>Quillbook can not import these entries.  Your diary would then hold more than 9,999 entries, the most a Quillbook diary can hold.  Export a shorter range of dates, or import into another diary.</source>
        <translation>Quillbook kann diese Einträge nicht importieren. Ihr Tagebuch hätte dann mehr als 9.999 Einträge, mehr kann ein Quillbook-Tagebuch nicht aufnehmen. Exportieren Sie einen kürzeren Zeitraum oder importieren Sie in ein anderes Tagebuch.</translation>
    </message>
    <message>
        <source>Too Many Entries</source>
        <translation>Zu viele Einträge</translation>
    </message>
    <message>
        <source>Quillbook will permit you to reconfigure your max entry size to 1875 words.  You are already up to this limit with your largest entry, Quillbook cannot reconfigure your file any larger or smaller.  Sorry.</source>
        <translation>Quillbook erlaubt eine Eintragsgröße von höchstens 1875 Wörtern. Ihr längster Eintrag erreicht diese Grenze bereits, daher kann Quillbook Ihre Datei leider weder vergrößern noch verkleinern.</translation>
    </message>
    <message>
        <source>Can&apos;t Reconfigure</source>
        <translation>Umkonfigurieren nicht möglich</translation>
    </message>
    <message>
        <source>You already have your diary entry limit set to %1.</source>
        <translation>Die Eintragsgröße Ihres Tagebuchs ist bereits auf %1 eingestellt.</translation>
    </message>
    <message>
        <source>Can&apos;t Change</source>
        <translation>Keine Änderung möglich</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and 1875.</source>
        <translation>Bitte geben Sie eine Zahl zwischen%1 und 1875 ein.</translation>
    </message>
    <message>
        <source>Invalid Number of Words</source>
        <translation>Ungültige Anzahl Wörter</translation>
    </message>
    <message>
        <source>You will need %1 bytes free on your hard drive to complete this procedure.<byte value="xd"/>
<byte value="xd"/>
Click &apos;OK&apos; to continue.</source>
        <translation>Für diesen Vorgang brauchen Sie %1 Bytes freien Platz auf Ihrer Festplatte.<byte value="xd"/>
<byte value="xd"/>
Klicken Sie auf „OK“, um fortzufahren.</translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to accomplish this procedure.  Check to see that your hard drive is functioning properly, then try again.</source>
        <translation>Bei diesem Vorgang ist ein unerwarteter Fehler aufgetreten. Prüfen Sie, ob Ihre Festplatte richtig funktioniert, und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>Your hard drive if full and doesn&apos;t have enough room to perform this procedure.  Make room on your hard drive and attempt this procedure again.</source>
        <translation>Ihre Festplatte ist voll und hat nicht genug Platz für diesen Vorgang. Schaffen Sie Platz auf der Festplatte und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Your diary file has been successfully reconfigured to allow an average maximum number of words per entry of %1.</source>
        <translation>Ihre Tagebuchdatei wurde umkonfiguriert und erlaubt jetzt durchschnittlich höchstens%1 Wörter je Eintrag.</translation>
    </message>
    <message>
        <source>Reconfigured successfully</source>
        <translation>Erfolgreich umkonfiguriert</translation>
    </message>
    <message>
        <source>Export Entries</source>
        <translation>Einträge exportieren</translation>
    </message>
    <message>
        <source>Please enter a range of entries dates to export:</source>
        <translation>Bitte geben Sie den Zeitraum der zu exportierenden Einträge ein:</translation>
    </message>
    <message>
        <source>Export to Drive:</source>
        <translation>Exportieren auf Laufwerk:</translation>
    </message>
    <message>
        <source>Please wait while Quillbook exports your selected entries...</source>
        <translation>Bitte warten Sie, während Quillbook die gewählten Einträge exportiert ...</translation>
    </message>
    <message>
        <source>entries exported</source>
        <translation>Einträge exportiert</translation>
    </message>
    <message>
        <source>Import Entries</source>
        <translation>Einträge importieren</translation>
    </message>
    <message>
        <source>Import - Lost Entries</source>
        <translation>Import - Verlorene Einträge</translation>
    </message>
    <message>
        <source>Insert your &apos;Exported Entries&apos;</source>
        <translation>Legen Sie Ihre Diskette „Exportierte Einträge“</translation>
    </message>
    <message>
        <source>disk into Drive</source>
        <translation>in dieses Laufwerk ein:</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to begin importing.</source>
        <translation>Klicken Sie auf „OK“, um den Import zu beginnen.</translation>
    </message>
    <message>
        <source>Quillbook is importing your entries into your diary.  Please wait...</source>
        <translation>Quillbook importiert Ihre Einträge in Ihr Tagebuch. Bitte warten ...</translation>
    </message>
    <message>
        <source>Because of the size of your current diary&apos;s entries, some entries couldn&apos;t be imported.  The dates are listed below.</source>
        <translation>Wegen der Eintragsgröße Ihres Tagebuchs konnten einige Einträge nicht importiert werden. Ihre Daten stehen unten.</translation>
    </message>
    <message>
        <source>Your diary&apos;s entries are configured to 1875 words. The largest Quillbook will allow, can&apos;t import the entries listed below.</source>
        <translation>Die Einträge Ihres Tagebuchs sind bereits auf 1875 Wörter eingestellt, das Höchste, was Quillbook erlaubt. Die unten aufgeführten Einträge können nicht importiert werden.</translation>
    </message>
    <message>
        <source>Lost Entries:</source>
        <translation>Verlorene Einträge:</translation>
    </message>
    <message>
        <source>(Reconfigure diary to          words.)</source>
        <translation>(Tagebuch umkonfigurieren auf          Wörter.)</translation>
    </message>
    <message>
        <source>(Reconfigure diary to </source>
        <translation>(Tagebuch umkonfigurieren auf </translation>
    </message>
    <message>
        <source>See &apos;Importing Lost Entries&apos; in &apos;Help&apos; for important information.</source>
        <translation>Wichtige Hinweise finden Sie unter „Importing Lost Entries“ in der Hilfe.</translation>
    </message>
    <message>
        <source>Reconfigure Diary File</source>
        <translation>Tagebuchdatei umkonfigurieren</translation>
    </message>
    <message>
        <source>Please wait while Quillbook analyzes your diary file...</source>
        <translation>Bitte warten Sie, während Quillbook Ihre Tagebuchdatei untersucht ...</translation>
    </message>
    <message>
        <source>Please enter the average maximum number of words per entry you would like your diary set to:</source>
        <translation>Bitte geben Sie die gewünschte durchschnittliche Höchstzahl an Wörtern je Eintrag ein:</translation>
    </message>
    <message>
        <source>&amp;Reconfigure</source>
        <translation>&amp;Umkonfigurieren</translation>
    </message>
    <message>
        <source>Reconfiguring</source>
        <translation>Umkonfigurieren</translation>
    </message>
    <message>
        <source>Quillbook is now reconfiguring your diary file. Please wait...</source>
        <translation>Quillbook konfiguriert jetzt Ihre Tagebuchdatei um. Bitte warten ...</translation>
    </message>
    <message>
        <source>Choose the folder for drive %1:</source>
        <translation>Ordner für Laufwerk %1: wählen</translation>
    </message>
    <message>
        <source>The folder %1 cannot stand for drive %2: because it is the installation directory %3.  Making a key disk or exporting deletes every file in the drive&apos;s folder, which would erase your diaries.  Please choose a folder of its own for drive %2:</source>
        <translation>Der Ordner %1 kann nicht für Laufwerk %2: stehen, weil er der Installationsordner %3 ist. Beim Erstellen einer Schlüsseldiskette oder beim Export wird jede Datei im Ordner des Laufwerks gelöscht, auch Ihre Tagebücher. Bitte wählen Sie einen eigenen Ordner für Laufwerk %2:</translation>
    </message>
    <message>
        <source>The folder %1 cannot stand for drive %2: because it holds the installation directory %3.  Making a key disk or exporting deletes every file in the drive&apos;s folder, which would erase your diaries.  Please choose a folder of its own for drive %2:</source>
        <translation>Der Ordner %1 kann nicht für Laufwerk %2: stehen, weil er den Installationsordner %3 enthält. Beim Erstellen einer Schlüsseldiskette oder beim Export wird jede Datei im Ordner des Laufwerks gelöscht, auch Ihre Tagebücher. Bitte wählen Sie einen eigenen Ordner für Laufwerk %2:</translation>
    </message>
    <message>
        <source>Drive Folder Refused</source>
        <translation>Laufwerksordner abgelehnt</translation>
    </message>
    <message>
        <source>The folder %1 stands for drive %2: until you leave Quillbook, but it could not be kept for the next start in %3.</source>
        <translation>Der Ordner %1 steht bis zum Beenden von Quillbook für Laufwerk %2:, konnte aber für den nächsten Start nicht in %3 gespeichert werden.</translation>
    </message>
    <message>
        <source>Drive Folder Not Kept</source>
        <translation>Laufwerksordner nicht gespeichert</translation>
    </message>
    <message>
        <source>Drive folders</source>
        <translation>Laufwerksordner</translation>
    </message>
    <message>
        <source>&amp;Drive A:...</source>
        <translation>Laufwerk &amp;A:...</translation>
    </message>
    <message>
        <source>D&amp;rive B:...</source>
        <translation>Laufwerk &amp;B:...</translation>
    </message>
    <message>
        <source>(not set: chosen when first needed)</source>
        <translation>(nicht festgelegt: wird beim ersten Gebrauch gewählt)</translation>
    </message>
    <message>
        <source>  (--drive-a or QUILLBOOK_DRIVE_A)</source>
        <translation>  (--drive-a oder QUILLBOOK_DRIVE_A)</translation>
    </message>
    <message>
        <source>  (--drive-b or QUILLBOOK_DRIVE_B)</source>
        <translation>  (--drive-b oder QUILLBOOK_DRIVE_B)</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>The language of Quillbook&apos;s windows. A new choice takes effect when Quillbook next starts.</source>
        <translation>Die Sprache der Fenster von Quillbook. Eine neue Wahl gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-TT-JJJJ</translation>
    </message>
    <message>
        <source>jrnl &amp;JSON</source>
        <translation>jrnl-&amp;JSON</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>The help pages are in English.</source>
        <translation>Die Hilfeseiten sind auf Englisch.</translation>
    </message>
    <message>
        <source>Please type a passphrase for the back-ups.</source>
        <translation>Bitte geben Sie eine Passphrase für die Sicherungen ein.</translation>
    </message>
    <message>
        <source>The two passphrases are not the same.  Please type the passphrase in both boxes again.</source>
        <translation>Die beiden Passphrasen stimmen nicht überein. Bitte geben Sie die Passphrase in beide Felder erneut ein.</translation>
    </message>
    <message>
        <source>The back-up key could not be made.  The encrypted back-up stays as it was.</source>
        <translation>Der Schlüssel für die Sicherungen konnte nicht erzeugt werden. Die verschlüsselte Sicherung bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The back-ups written from now on open with the new passphrase.  The archives written before keep the passphrase they were written with.</source>
        <translation>Die ab jetzt geschriebenen Sicherungen öffnen sich mit der neuen Passphrase. Früher geschriebene Archive behalten ihre bisherige Passphrase.</translation>
    </message>
    <message>
        <source>Encrypted back-up</source>
        <translation>Verschlüsselte Sicherung</translation>
    </message>
    <message>
        <source>Back up to a &amp;folder on exit</source>
        <translation>Beim Beenden in einen Ord&amp;ner sichern</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Aus&amp;wählen...</translation>
    </message>
    <message>
        <source>Back-up folder</source>
        <translation>Sicherungsordner</translation>
    </message>
    <message>
        <source>&amp;Keep:</source>
        <translation>Be&amp;halten:</translation>
    </message>
    <message>
        <source>Back-ups to keep</source>
        <translation>Aufzubewahrende Sicherungen</translation>
    </message>
    <message>
        <source> archives</source>
        <translation> Archive</translation>
    </message>
    <message>
        <source>Change Back-&amp;up Passphrase...</source>
        <translation>Passphrase än&amp;dern...</translation>
    </message>
    <message>
        <source>Choose a Folder for the Encrypted Back-ups</source>
        <translation>Ordner für die verschlüsselten Sicherungen wählen</translation>
    </message>
    <message>
        <source>Back-up Passphrase</source>
        <translation>Passphrase der Sicherungen</translation>
    </message>
    <message>
        <source>The back-ups Quillbook writes on exit are encrypted.  Choose the passphrase that will open them; it is not asked at exit, and Quillbook keeps no copy of it.</source>
        <translation>Die Sicherungen, die Quillbook beim Beenden schreibt, sind verschlüsselt. Wählen Sie die Passphrase, mit der sie sich öffnen lassen; beim Beenden wird sie nicht abgefragt, und Quillbook bewahrt keine Kopie davon auf.</translation>
    </message>
    <message>
        <source>&amp;Passphrase:</source>
        <translation>&amp;Passphrase:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Wiederholen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quillbook can not lock its installation because Quillbook.lock is a folder. Remove it, then start Quillbook again.</source>
        <translation>Quillbook kann seine Installation nicht sperren, weil Quillbook.lock ein Ordner ist. Entfernen Sie ihn und starten Sie Quillbook dann erneut.</translation>
    </message>
    <message>
        <source>Quillbook can not lock its installation because Quillbook.lock is a symbolic link. Remove it, then start Quillbook again.</source>
        <translation>Quillbook kann seine Installation nicht sperren, weil Quillbook.lock eine symbolische Verknüpfung ist. Entfernen Sie sie und starten Sie Quillbook dann erneut.</translation>
    </message>
    <message>
        <source>Quillbook can not lock its installation because Quillbook.lock is not a regular file. Remove it, then start Quillbook again.</source>
        <translation>Quillbook kann seine Installation nicht sperren, weil Quillbook.lock keine gewöhnliche Datei ist. Entfernen Sie sie und starten Sie Quillbook dann erneut.</translation>
    </message>
    <message>
        <source>Quillbook can not lock its installation because Quillbook.lock belongs to another user. Move it elsewhere, then start Quillbook again.</source>
        <translation>Quillbook kann seine Installation nicht sperren, weil Quillbook.lock einem anderen Benutzer gehört. Verschieben Sie die Datei an einen anderen Ort und starten Sie Quillbook dann erneut.</translation>
    </message>
    <message>
        <source>Quillbook can not lock its installation because Quillbook.lock is a file with another name too (a hard link). Remove it, then start Quillbook again.</source>
        <translation>Quillbook kann seine Installation nicht sperren, weil Quillbook.lock auch unter einem anderen Namen besteht (ein harter Link). Entfernen Sie die Datei und starten Sie Quillbook dann erneut.</translation>
    </message>
    <message>
        <source>Quillbook can not lock its installation because Quillbook.lock is a file that Quillbook did not write. Move it elsewhere, then start Quillbook again.</source>
        <translation>Quillbook kann seine Installation nicht sperren, weil Quillbook.lock nicht von Quillbook geschrieben wurde. Verschieben Sie die Datei an einen anderen Ort und starten Sie Quillbook dann erneut.</translation>
    </message>
    <message>
        <source>Quillbook can not lock its installation because Quillbook.lock can not be opened (%1). Mend that, then start Quillbook again.</source>
        <translation>Quillbook kann seine Installation nicht sperren, weil sich Quillbook.lock nicht öffnen lässt (%1). Beheben Sie das und starten Sie Quillbook dann erneut.</translation>
    </message>
    <message>
        <source>Installation Not Locked</source>
        <translation>Installation nicht gesperrt</translation>
    </message>
    <message>
        <source>this installation is not locked (its file system is read-only): a second Quillbook started on it is not kept out</source>
        <translation>diese Installation ist nicht gesperrt (ihr Dateisystem ist schreibgeschützt): ein zweites Quillbook darauf wird nicht abgewiesen</translation>
    </message>
    <message>
        <source>this installation is not locked (its folder is read-only): a second Quillbook started on it is not kept out</source>
        <translation>diese Installation ist nicht gesperrt (ihr Ordner ist schreibgeschützt): ein zweites Quillbook darauf wird nicht abgewiesen</translation>
    </message>
    <message>
        <source>this installation is not locked (its file system can not lock files): a second Quillbook started on it is not kept out</source>
        <translation>diese Installation ist nicht gesperrt (ihr Dateisystem kann keine Dateien sperren): ein zweites Quillbook darauf wird nicht abgewiesen</translation>
    </message>
    <message>
        <source>%1, left by an earlier run, is kept: it may still be needed</source>
        <translation>%1 aus einem früheren Lauf bleibt erhalten: sie wird vielleicht noch gebraucht</translation>
    </message>
    <message>
        <source>%1 ended in %2 byte of a new day&apos;s record cut short; it was cut off, every entry is as it was</source>
        <translation>%1 endete in %2 Byte eines abgebrochenen neuen Tageseintrags; es wurde abgeschnitten, jeder Eintrag ist wie zuvor</translation>
    </message>
    <message>
        <source>%1 ended in %2 bytes of a new day&apos;s record cut short; they were cut off, every entry is as it was</source>
        <translation>%1 endete in %2 Bytes eines abgebrochenen neuen Tageseintrags; sie wurden abgeschnitten, jeder Eintrag ist wie zuvor</translation>
    </message>
    <message>
        <source>%1 ends in %2 byte that is no whole record; it is left as it is</source>
        <translation>%1 endet in %2 Byte, das keinen ganzen Datensatz bildet; es bleibt, wie es ist</translation>
    </message>
    <message>
        <source>%1 ends in %2 bytes that are no whole record; they are left as they are</source>
        <translation>%1 endet in %2 Bytes, die keinen ganzen Datensatz bilden; sie bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>the archive could not be written</source>
        <translation>das Archiv konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The encrypted back-up could not be written to %1 (%2).  Your diaries are as they were; the older back-ups there are kept.</source>
        <translation>Die verschlüsselte Sicherung konnte nicht in %1 geschrieben werden (%2). Ihre Tagebücher sind unverändert; die älteren Sicherungen dort bleiben erhalten.</translation>
    </message>
    <message>
        <source>No Encrypted Back-Up</source>
        <translation>Keine verschlüsselte Sicherung</translation>
    </message>
    <message>
        <source>Back Up to &amp;Archive...</source>
        <translation>In &amp;Archiv sichern...</translation>
    </message>
    <message>
        <source>Restore from Arc&amp;hive...</source>
        <translation>Aus Archiv &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>A&amp;usschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;auswählen</translation>
    </message>
    <message>
        <source>&amp;Find in Entry...</source>
        <translation>Im Eintrag &amp;suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>&amp;Vorheriges suchen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;earbeiten</translation>
    </message>
    <message>
        <source>Fin&amp;d in entry:</source>
        <translation>Im Eintrag s&amp;uchen:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriges</translation>
    </message>
    <message>
        <source>The occurrence before (Shift+F3)</source>
        <translation>Der vorige Fund (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächstes</translation>
    </message>
    <message>
        <source>The next occurrence (F3)</source>
        <translation>Der nächste Fund (F3)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the bar (Escape)</source>
        <translation>Leiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 gefunden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not kept in your word list (%2 could not be written); it counts as right until Quillbook ends</source>
        <translation>„%1“ wurde nicht in Ihre Wortliste aufgenommen (%2 konnte nicht geschrieben werden); es gilt bis zum Beenden von Quillbook als richtig</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>a file was not found</source>
        <translation>eine Datei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Please type a passphrase for the archive.</source>
        <translation>Bitte geben Sie eine Passphrase für das Archiv ein.</translation>
    </message>
    <message>
        <source>An archive cannot be saved in the folder that holds your diaries (%1).  Please choose another folder.</source>
        <translation>Ein Archiv kann nicht im Ordner Ihrer Tagebücher (%1) gespeichert werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Your diaries were saved in the encrypted archive %1.  Keep the passphrase safe: without it the archive cannot be opened.</source>
        <translation>Ihre Tagebücher wurden im verschlüsselten Archiv %1 gespeichert. Bewahren Sie die Passphrase sicher auf: Ohne sie lässt sich das Archiv nicht öffnen.</translation>
    </message>
    <message>
        <source>Archive Saved</source>
        <translation>Archiv gespeichert</translation>
    </message>
    <message>
        <source>The archive could not be written (%1).  Nothing was saved as %2.</source>
        <translation>Das Archiv konnte nicht geschrieben werden (%1). Unter %2 wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Please choose the archive to restore.</source>
        <translation>Bitte wählen Sie das wiederherzustellende Archiv.</translation>
    </message>
    <message>
        <source>Please choose a new or empty folder to restore the archive into.</source>
        <translation>Bitte wählen Sie einen neuen oder leeren Ordner, in den das Archiv wiederhergestellt wird.</translation>
    </message>
    <message>
        <source>The folder %1 is not empty.  An archive is restored only into a new or empty folder, so that no diary is replaced.</source>
        <translation>Der Ordner %1 ist nicht leer. Ein Archiv wird nur in einen neuen oder leeren Ordner wiederhergestellt, damit kein Tagebuch ersetzt wird.</translation>
    </message>
    <message>
        <source>This archive can not be opened with this passphrase, or it has been changed.</source>
        <translation>Dieses Archiv lässt sich mit dieser Passphrase nicht öffnen, oder es wurde verändert.</translation>
    </message>
    <message>
        <source>This archive was written by a newer version of Quillbook, which this version cannot read.  Nothing was restored.</source>
        <translation>Dieses Archiv stammt von einer neueren Version von Quillbook, die diese Version nicht lesen kann. Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be read (%2).</source>
        <translation>Das Archiv %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The archive was restored in %1.  To use those diaries, start Quillbook with --dir %1.</source>
        <translation>Das Archiv wurde in %1 wiederhergestellt. Um diese Tagebücher zu verwenden, starten Sie Quillbook mit --dir %1.</translation>
    </message>
    <message>
        <source>Archive Restored</source>
        <translation>Archiv wiederhergestellt</translation>
    </message>
    <message>
        <source>The archive could not be restored (%1).  Nothing was written.</source>
        <translation>Das Archiv konnte nicht wiederhergestellt werden (%1). Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Back Up to Archive</source>
        <translation>In Archiv sichern</translation>
    </message>
    <message>
        <source>Quillbook writes every diary of this installation into one encrypted archive, to keep on a USB stick, a back-up disk or a cloud folder.  Only this passphrase opens it again.</source>
        <translation>Quillbook schreibt alle Tagebücher dieser Installation in ein verschlüsseltes Archiv, das Sie auf einem USB-Stick, einer Sicherungsplatte oder in einem Cloud-Ordner aufbewahren können. Nur diese Passphrase öffnet es wieder.</translation>
    </message>
    <message>
        <source>&amp;Save Archive...</source>
        <translation>Archiv &amp;speichern...</translation>
    </message>
    <message>
        <source>Please wait while Quillbook writes the encrypted archive...</source>
        <translation>Bitte warten Sie, während Quillbook das verschlüsselte Archiv schreibt ...</translation>
    </message>
    <message>
        <source>Choose a File for the Archive</source>
        <translation>Datei für das Archiv wählen</translation>
    </message>
    <message>
        <source>Quillbook archives (*.qba)</source>
        <translation>Quillbook-Archive (*.qba)</translation>
    </message>
    <message>
        <source>Restore from Archive</source>
        <translation>Aus Archiv wiederherstellen</translation>
    </message>
    <message>
        <source>Quillbook restores the diaries of an archive into a new or empty folder.  The diaries you are using now are not changed.</source>
        <translation>Quillbook stellt die Tagebücher eines Archivs in einem neuen oder leeren Ordner wieder her. Die Tagebücher, die Sie gerade verwenden, bleiben unverändert.</translation>
    </message>
    <message>
        <source>Archi&amp;ve:</source>
        <translation>Archi&amp;v:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>Brows&amp;e...</source>
        <translation>Auswäh&amp;len...</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>Wiederher&amp;stellen</translation>
    </message>
    <message>
        <source>Please wait while Quillbook reads and checks the archive...</source>
        <translation>Bitte warten Sie, während Quillbook das Archiv liest und prüft ...</translation>
    </message>
    <message>
        <source>Choose the Archive to Restore</source>
        <translation>Wiederherzustellendes Archiv wählen</translation>
    </message>
    <message>
        <source>Choose a New or Empty Folder</source>
        <translation>Neuen oder leeren Ordner wählen</translation>
    </message>
    <message>
        <source>Entries found: %1
Dates: %2 to %3
Days joined: %4
Bookmarks to add: %5</source>
        <translation>Gefundene Einträge: %1
Zeitraum: %2 bis %3
Zusammengelegte Tage: %4
Neue Lesezeichen: %5</translation>
    </message>
    <message>
        <source>%1: %2 characters, more than this diary&apos;s entries hold (%3); listed under Lost Entries</source>
        <translation>%1: %2 Zeichen, mehr als die Einträge dieses Tagebuchs fassen (%3); unter „Verlorene Einträge“ aufgeführt</translation>
    </message>
    <message>
        <source>Quillbook could not read this journal: %1</source>
        <translation>Quillbook konnte dieses Journal nicht lesen: %1</translation>
    </message>
    <message>
        <source>Journal Not Read</source>
        <translation>Journal nicht gelesen</translation>
    </message>
    <message>
        <source>The journal holds no entry that a diary can take.</source>
        <translation>Das Journal enthält keinen Eintrag, den ein Tagebuch aufnehmen kann.</translation>
    </message>
    <message>
        <source>Nothing to Import</source>
        <translation>Nichts zu importieren</translation>
    </message>
    <message>
        <source>The journal has %1 days of entries; a diary holds at most 9999.  Nothing was imported.</source>
        <translation>Das Journal hat Einträge an %1 Tagen; ein Tagebuch fasst höchstens 9999. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>An error has occured while trying to prepare the journal&apos;s entries for the import.  Nothing was imported.</source>
        <translation>Beim Vorbereiten der Einträge des Journals für den Import ist ein Fehler aufgetreten. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>1 bookmark was added for starred entries.</source>
        <translation>Für markierte Einträge wurde 1 Lesezeichen angelegt.</translation>
    </message>
    <message>
        <source>%1 bookmarks were added for starred entries.</source>
        <translation>Für markierte Einträge wurden %1 Lesezeichen angelegt.</translation>
    </message>
    <message>
        <source>%1  These were not:%2</source>
        <translation>%1  Diese nicht:%2</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Import from Another Journal</source>
        <translation>Aus anderem Journal importieren</translation>
    </message>
    <message>
        <source>Journal &amp;format:</source>
        <translation>Journal&amp;format:</translation>
    </message>
    <message>
        <source>jrnl file</source>
        <translation>jrnl-Datei</translation>
    </message>
    <message>
        <source>jrnl folder (YYYY/MM/DD.txt)</source>
        <translation>jrnl-Ordner (JJJJ/MM/TT.txt)</translation>
    </message>
    <message>
        <source>jrnl JSON</source>
        <translation>jrnl-JSON</translation>
    </message>
    <message>
        <source>Day One folder (.dayone)</source>
        <translation>Day-One-Ordner (.dayone)</translation>
    </message>
    <message>
        <source>Day One JSON</source>
        <translation>Day-One-JSON</translation>
    </message>
    <message>
        <source>RedNotebook data folder</source>
        <translation>RedNotebook-Datenordner</translation>
    </message>
    <message>
        <source>Dated files folder (YYYY-MM-DD.md or .txt)</source>
        <translation>Ordner mit datierten Dateien (JJJJ-MM-TT.md oder .txt)</translation>
    </message>
    <message>
        <source>Journal:</source>
        <translation>Journal:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>Aus&amp;wählen...</translation>
    </message>
    <message>
        <source>Choose the journal&apos;s file or folder.</source>
        <translation>Wählen Sie die Datei oder den Ordner des Journals.</translation>
    </message>
    <message>
        <source>&amp;What will not fit:</source>
        <translation>Was nicht &amp;passt:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Choose the Journal&apos;s File</source>
        <translation>Datei des Journals wählen</translation>
    </message>
    <message>
        <source>Choose the Journal&apos;s Folder</source>
        <translation>Ordner des Journals wählen</translation>
    </message>
    <message>
        <source>Import from drive</source>
        <translation>Von Laufwerk importieren</translation>
    </message>
    <message>
        <source>Import from Another &amp;Journal...</source>
        <translation>Aus anderem &amp;Journal importieren...</translation>
    </message>
    <message>
        <source>The following has been printed from %1&apos;s Diary:</source>
        <translation>Das Folgende wurde aus dem Tagebuch von %1 gedruckt:</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>is a symbolic link</source>
        <translation>ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>belongs to another user</source>
        <translation>gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>is a file with another name too (a hard link)</source>
        <translation>ist eine Datei, die noch einen anderen Namen hat (eine harte Verknüpfung)</translation>
    </message>
    <message>
        <source>is a file that Quillbook did not write</source>
        <translation>ist eine Datei, die nicht von Quillbook stammt</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>is in the way</source>
        <translation>steht im Weg</translation>
    </message>
    <message>
        <source>Passphrase for the archive: </source>
        <translation>Passphrase für das Archiv: </translation>
    </message>
    <message>
        <source>The same passphrase again: </source>
        <translation>Dieselbe Passphrase noch einmal: </translation>
    </message>
    <message>
        <source>Passphrase of the archive: </source>
        <translation>Passphrase des Archivs: </translation>
    </message>
    <message>
        <source>archive needs the name of the archive file to write.</source>
        <translation>archive braucht den Namen der zu schreibenden Archivdatei.</translation>
    </message>
    <message>
        <source>restore needs the archive file and --into DIR.</source>
        <translation>restore braucht die Archivdatei und --into DIR.</translation>
    </message>
    <message>
        <source>restore needs --into DIR, a new or empty folder.</source>
        <translation>restore braucht --into DIR, einen neuen oder leeren Ordner.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 ist zweimal angegeben.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>the passphrase is empty; nothing was written.</source>
        <translation>die Passphrase ist leer; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>the two passphrases differ; nothing was written.</source>
        <translation>die beiden Passphrasen stimmen nicht überein; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Quillbook (process %1) is using the installation in %2; close it and try again. Nothing was written.</source>
        <translation>Quillbook (Prozess %1) verwendet die Installation in %2; schließen Sie es und versuchen Sie es erneut. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Quillbook is using the installation in %1; close it and try again. Nothing was written.</source>
        <translation>Quillbook verwendet die Installation in %1; schließen Sie es und versuchen Sie es erneut. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>the installation in %1 cannot be locked because Quillbook.lock %2; nothing was written.</source>
        <translation>die Installation in %1 lässt sich nicht sperren: Quillbook.lock %2; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 is a file of the installation itself; name another file for the archive.</source>
        <translation>%1 ist eine Datei der Installation selbst; geben Sie eine andere Datei für das Archiv an.</translation>
    </message>
    <message>
        <source>the archive %1 was not written: %2.</source>
        <translation>die Archivdatei %1 wurde nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>%1: %2 files archived.
</source>
        <translation>%1: %2 Dateien archiviert.
</translation>
    </message>
    <message>
        <source>this archive was written in a newer format than this Quillbook can read; nothing was restored.</source>
        <translation>dieses Archiv wurde in einem neueren Format geschrieben, als dieses Quillbook lesen kann; es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 is not a new or empty folder; an archive is restored only into one. Nothing was restored.</source>
        <translation>%1 ist kein neuer oder leerer Ordner; ein Archiv wird nur in einen solchen wiederhergestellt. Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>nothing was restored: %1.</source>
        <translation>es wurde nichts wiederhergestellt: %1.</translation>
    </message>
    <message>
        <source>the archive %1 cannot be read: %2.</source>
        <translation>die Archivdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1: the archive is restored.
</source>
        <translation>%1: das Archiv ist wiederhergestellt.
</translation>
    </message>
    <message>
        <source>permission to write there was denied</source>
        <translation>die Berechtigung zum Schreiben dort wurde verweigert</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>ihr Ordner existiert nicht</translation>
    </message>
    <message>
        <source>error %1 occurred</source>
        <translation>Fehler %1 ist aufgetreten</translation>
    </message>
    <message>
        <source>convert needs --from FORMAT SOURCE --to FOLDER; FORMAT is jrnl, jrnl-json, dayone, dayone-json, rednotebook or dated-files.</source>
        <translation>convert braucht --from FORMAT SOURCE --to FOLDER; FORMAT ist jrnl, jrnl-json, dayone, dayone-json, rednotebook oder dated-files.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a journal format; use jrnl, jrnl-json, dayone, dayone-json, rednotebook or dated-files.</source>
        <translation>„%1“ ist kein Journalformat; verwenden Sie jrnl, jrnl-json, dayone, dayone-json, rednotebook oder dated-files.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>the journal cannot be read: %1</source>
        <translation>das Journal kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 holds no entry that a diary can take.</source>
        <translation>%1 enthält keinen Eintrag, den ein Tagebuch aufnehmen kann.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>%1: starred; the transfer file carries no bookmark, so &quot;%2&quot; is not made (Import from Another Journal makes it)</source>
        <translation>%1: markiert; die Übertragungsdatei trägt keine Lesezeichen, daher wird „%2“ nicht angelegt („Aus anderem Journal importieren“ legt es an)</translation>
    </message>
    <message>
        <source>1 entry read</source>
        <translation>1 Eintrag gelesen</translation>
    </message>
    <message>
        <source>%1 entries read</source>
        <translation>%1 Einträge gelesen</translation>
    </message>
    <message>
        <source>1 day (%1 joined)</source>
        <translation>1 Tag (%1 zusammengeführt)</translation>
    </message>
    <message>
        <source>%1 days (%2 joined)</source>
        <translation>%1 Tage (%2 zusammengeführt)</translation>
    </message>
    <message>
        <source>%1, %2 written to %3</source>
        <translation>%1, %2 nach %3 geschrieben</translation>
    </message>
    <message>
        <source>export needs the row number of a diary.</source>
        <translation>export braucht die Nummer eines Tagebuchs.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; after %2 is not a date; write it as mm-dd-yyyy.</source>
        <translation>„%1“ nach %2 ist kein Datum; schreiben Sie es als mm-dd-yyyy.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format; use text, markdown or json.</source>
        <translation>„%1“ ist kein Format; verwenden Sie text, markdown oder json.</translation>
    </message>
    <message>
        <source>an entry dated &quot;%1&quot;, which is not a valid date, is left out of the range.</source>
        <translation>ein Eintrag mit dem Datum „%1“, das kein gültiges Datum ist, bleibt außerhalb des Zeitraums.</translation>
    </message>
    <message>
        <source>no entry of this diary lies within the dates given; nothing exported.</source>
        <translation>kein Eintrag dieses Tagebuchs liegt zwischen den angegebenen Daten; es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>this diary has no entries; nothing exported.</source>
        <translation>dieses Tagebuch hat keine Einträge; es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>Usage: quillbook-tool [--dir DIR] COMMAND [ARGUMENTS]

Reads a Quillbook installation (GenInfo.qbg and its diary files) without
changing any file (restore writes a new one). DIR is the installation
directory; it defaults to QUILLBOOK_DIR, else ~/Quillbook, as for the
program (--dir . is the current directory).

Commands:
</source>
        <translation>Aufruf: quillbook-tool [--dir DIR] COMMAND [ARGUMENTS]

Liest eine Quillbook-Installation (GenInfo.qbg und ihre Tagebuchdateien),
ohne eine Datei zu ändern (restore schreibt eine neue). DIR ist das
Installationsverzeichnis; ohne Angabe gilt QUILLBOOK_DIR, sonst ~/Quillbook,
wie für das Programm (--dir . ist das aktuelle Verzeichnis).

Befehle:
</translation>
    </message>
    <message>
        <source>  list       one line per diary, separated by tabs: row, owner name, diary
             file name, words setting, &apos;password&apos; or &apos;-&apos;, and the entry
             count from the diary file&apos;s header (&apos;?&apos; with a warning when
             the diary file cannot be read; the exit status stays 0)
</source>
        <translation>  list       eine Zeile je Tagebuch, durch Tabulatoren getrennt: Nummer,
             Name des Besitzers, Name der Tagebuchdatei, Wortzahl-Einstellung,
             „password“ oder „-“ und die Eintragszahl aus dem Kopfsatz der
             Tagebuchdatei („?“ mit einer Warnung, wenn die Tagebuchdatei
             nicht gelesen werden kann; der Exit-Status bleibt 0)
</translation>
    </message>
    <message>
        <source>  dump ROW   every entry of the diary in registry row ROW, one line each:
             the date (mm-dd-yyyy), a tab, and the text in UTF-8. A line
             break is written as \n, a backslash as \\, and any other
             control character as \xHH. A diary with a password asks for
             it on the terminal, or reads one line from standard input when
             that is not a terminal. The password is never taken from the
             command line.
</source>
        <translation>  dump ROW   jeder Eintrag des Tagebuchs Nr. ROW, eine Zeile je Eintrag:
             das Datum (mm-dd-yyyy), ein Tabulator und der Text in UTF-8. Ein
             Zeilenumbruch wird als \n geschrieben, ein Backslash als \\ und
             jedes andere Steuerzeichen als \xHH. Bei einem Tagebuch mit
             Passwort wird es im Terminal abgefragt oder, wenn die
             Standardeingabe kein Terminal ist, als eine Zeile von dort
             gelesen. Das Passwort wird nie von der Befehlszeile genommen.
</translation>
    </message>
    <message>
        <source>  export ROW [--from DATE] [--to DATE] [--format text|markdown|json]
             the entries of the diary in row ROW (those from DATE and/or to
             DATE, mm-dd-yyyy) in UTF-8: as text, each the date line, the
             text and an empty line; as Markdown, a heading with the long
             date per entry and the text as paragraphs; or as json, jrnl&apos;s
             JSON form (title, body, date, starred for a bookmarked entry)
             that other journal programs import. The output is NOT
             scrambled: keep it as safe as the diary. Password as for dump.
</source>
        <translation>  export ROW [--from DATE] [--to DATE] [--format text|markdown|json]
             die Einträge des Tagebuchs Nr. ROW (die ab DATE und/oder bis
             DATE, mm-dd-yyyy) in UTF-8: als text je die Datumszeile, der
             Text und eine Leerzeile; als Markdown je Eintrag eine
             Überschrift mit dem ausgeschriebenen Datum und der Text als
             Absätze; oder als json die JSON-Form von jrnl (title, body,
             date, starred für einen Eintrag mit Lesezeichen), die andere
             Journalprogramme importieren. Die Ausgabe ist NICHT
             verschlüsselt: Bewahren Sie sie so sicher auf wie das Tagebuch.
             Passwort wie bei dump.
</translation>
    </message>
    <message>
        <source>  check      reads the registry and every diary file completely and prints
             one line per problem found
</source>
        <translation>  check      liest die Tagebuchliste und jede Tagebuchdatei vollständig
             und gibt eine Zeile je gefundenem Problem aus
</translation>
    </message>
    <message>
        <source>  archive [--dir DIR] [--diary ROW] FILE
             writes FILE, an encrypted archive of the installation (the
             registry and every diary), or of the diary in row ROW with
             its registry row. The passphrase is asked twice on the
             terminal, or read as one line of standard input when that is
             not a terminal; never from the command line. The tool holds
             the installation&apos;s lock meanwhile: while Quillbook runs on
             it, archive says so and ends with status 1
</source>
        <translation>  archive [--dir DIR] [--diary ROW] FILE
             schreibt FILE, ein verschlüsseltes Archiv der Installation (die
             Tagebuchliste und jedes Tagebuch) oder des Tagebuchs Nr. ROW
             mit seinem Eintrag in der Tagebuchliste. Die Passphrase wird im
             Terminal zweimal abgefragt oder, wenn die Standardeingabe kein
             Terminal ist, als eine Zeile von dort gelesen; nie von der
             Befehlszeile. Das Werkzeug hält währenddessen die Sperre der
             Installation: Läuft Quillbook mit ihr, meldet archive das und
             endet mit Status 1
</translation>
    </message>
    <message>
        <source>  restore FILE --into DIR
             the installation of archive FILE, byte for byte, into DIR, a
             new or empty folder: the whole archive is read and checked
             before any file takes its name, and nothing is left when it
             fails. Passphrase as for archive, asked once
</source>
        <translation>  restore FILE --into DIR
             die Installation aus dem Archiv FILE, Byte für Byte, in DIR,
             einen neuen oder leeren Ordner: Das ganze Archiv wird gelesen
             und geprüft, bevor eine Datei ihren Namen erhält, und bei einem
             Fehler bleibt nichts zurück. Passphrase wie bei archive, nur
             einmal abgefragt
</translation>
    </message>
    <message>
        <source>  search ROW TEXT [--from DATE --to DATE] [--limit N]
             the entries of the diary in row ROW whose text, date included,
             contains TEXT, letter case ignored and TEXT taken as it is
             (spaces included): one line each, the record number, a tab
             and the date. --from and --to (mm-dd-yyyy) limit the search
             to the entries between the two dates; --limit stops after N
             matches. The password is asked as for dump
</source>
        <translation>  search ROW TEXT [--from DATE --to DATE] [--limit N]
             die Einträge des Tagebuchs Nr. ROW, deren Text samt Datum TEXT
             enthält, ohne Beachtung der Groß-/Kleinschreibung und mit TEXT
             so, wie er ist (Leerzeichen eingeschlossen): je eine Zeile mit
             der Datensatznummer, einem Tabulator und dem Datum. --from und
             --to (mm-dd-yyyy) beschränken die Suche auf die Einträge
             zwischen den beiden Daten; --limit hört nach N Treffern auf.
             Das Passwort wird wie bei dump abgefragt
</translation>
    </message>
    <message>
        <source>  convert --from FORMAT SOURCE --to FOLDER
             a journal kept in another program written as FOLDER/TempFile.mrg,
             the transfer file that Import Entries reads (the only file this
             command writes; no installation is read). FORMAT is jrnl (a
             file, or its YYYY/MM/DD.txt folder), jrnl-json, dayone (a
             .dayone folder), dayone-json, rednotebook (its data folder) or
             dated-files (a folder of YYYY-MM-DD.md/.txt). Each day becomes
             one entry; what a diary cannot keep (days after today,
             characters outside Windows-1252, a day too long, bookmarks) is
             listed on standard error. Exit status 0, or 1 with a message
</source>
        <translation>  convert --from FORMAT SOURCE --to FOLDER
             ein in einem anderen Programm geführtes Journal, geschrieben als
             FOLDER/TempFile.mrg, die Übertragungsdatei, die „Einträge
             importieren“ liest (die einzige Datei, die dieser Befehl
             schreibt; keine Installation wird gelesen). FORMAT ist jrnl
             (eine Datei oder ihr Ordner YYYY/MM/DD.txt), jrnl-json, dayone
             (ein .dayone-Ordner), dayone-json, rednotebook (sein
             Datenordner) oder dated-files (ein Ordner mit
             YYYY-MM-DD.md/.txt). Jeder Tag wird ein Eintrag; was ein
             Tagebuch nicht aufnehmen kann (Tage nach heute, Zeichen
             außerhalb von Windows-1252, ein zu langer Tag, Lesezeichen),
             wird auf der Standardfehlerausgabe aufgeführt. Exit-Status 0,
             oder 1 mit einer Meldung
</translation>
    </message>
    <message>
        <source>
Options:
  --dir DIR  the installation directory (default QUILLBOOK_DIR or ~/Quillbook)
  --help     this text
  --version  the version of quillbook-tool
</source>
        <translation>
Optionen:
  --dir DIR  das Installationsverzeichnis (sonst QUILLBOOK_DIR oder ~/Quillbook)
  --help     dieser Text
  --version  die Version von quillbook-tool
</translation>
    </message>
    <message>
        <source>
Exit status: 0 success (for check: no problem found, warnings aside; for
search: found; for export: entries written); 1 check found problems,
search found nothing, export had no entry to write, convert could not
convert, or Quillbook holds the installation that archive is to read;
2 an error (a file that cannot be read, a wrong command line); 3 a wrong
password, or an archive that this passphrase does not open.
</source>
        <translation>
Exit-Status: 0 Erfolg (bei check: kein Problem gefunden, Warnungen
ausgenommen; bei search: gefunden; bei export: Einträge geschrieben);
1 check hat Probleme gefunden, search hat nichts gefunden, export hatte
keinen Eintrag zu schreiben, convert konnte nicht umwandeln, oder Quillbook
hält die Installation, die archive lesen soll; 2 ein Fehler (eine Datei,
die nicht gelesen werden kann, eine falsche Befehlszeile); 3 ein falsches
Passwort oder ein Archiv, das sich mit dieser Passphrase nicht öffnet.
</translation>
    </message>
    <message>
        <source>quillbook-tool: %1</source>
        <translation>quillbook-tool: %1</translation>
    </message>
    <message>
        <source>Try &apos;quillbook-tool --help&apos; for more information.</source>
        <translation>„quillbook-tool --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;.</source>
        <translation>unbekannter Befehl „%1“.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>--dir needs a directory.</source>
        <translation>--dir braucht ein Verzeichnis.</translation>
    </message>
    <message>
        <source>no home directory for ~/Quillbook: name the installation with --dir.</source>
        <translation>kein persönlicher Ordner für ~/Quillbook: geben Sie die Installation mit --dir an.</translation>
    </message>
    <message>
        <source>dump needs the row number of a diary.</source>
        <translation>dump braucht die Nummer eines Tagebuchs.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a row number; use the numbers that &apos;list&apos; shows.</source>
        <translation>„%1“ ist keine Tagebuchnummer; verwenden Sie die Nummern, die „list“ anzeigt.</translation>
    </message>
    <message>
        <source>search needs the row number of a diary and the text to look for.</source>
        <translation>search braucht die Nummer eines Tagebuchs und den zu suchenden Text.</translation>
    </message>
    <message>
        <source>the text to look for is empty.</source>
        <translation>der zu suchende Text ist leer.</translation>
    </message>
    <message>
        <source>the text to look for has characters that no diary entry can hold.</source>
        <translation>der zu suchende Text enthält Zeichen, die kein Tagebucheintrag aufnehmen kann.</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a date; write it as mm-dd-yyyy.</source>
        <translation>%1 „%2“ ist kein Datum; schreiben Sie es als mm-dd-yyyy.</translation>
    </message>
    <message>
        <source>--from and --to go together.</source>
        <translation>--from und --to gehören zusammen.</translation>
    </message>
    <message>
        <source>--limit &apos;%1&apos; is not a whole number of 1 or more.</source>
        <translation>--limit „%1“ ist keine ganze Zahl ab 1.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>a value in it does not unscramble with this installation&apos;s key</source>
        <translation>ein Wert darin lässt sich mit dem Schlüssel dieser Installation nicht entschlüsseln</translation>
    </message>
    <message>
        <source>its name is not a valid file name</source>
        <translation>ihr Name ist kein gültiger Dateiname</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>das Gerät meldete einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>a length field is longer than its record</source>
        <translation>ein Längenfeld ist länger als sein Datensatz</translation>
    </message>
    <message>
        <source>it ends in the middle of a record</source>
        <translation>sie endet mitten in einem Datensatz</translation>
    </message>
    <message>
        <source>permission to read it was denied</source>
        <translation>die Berechtigung zum Lesen wurde verweigert</translation>
    </message>
    <message>
        <source>it cannot be accessed</source>
        <translation>auf sie kann nicht zugegriffen werden</translation>
    </message>
    <message>
        <source>its directory does not exist</source>
        <translation>ihr Verzeichnis existiert nicht</translation>
    </message>
    <message>
        <source>error %1 occurred while reading it</source>
        <translation>beim Lesen ist Fehler %1 aufgetreten</translation>
    </message>
    <message>
        <source>it ends before the lines it must have, or lists more than 10 diaries</source>
        <translation>sie endet vor den Zeilen, die sie haben muss, oder führt mehr als 10 Tagebücher auf</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>its name in the registry is not a plain file name</source>
        <translation>ihr Name in der Tagebuchliste ist kein einfacher Dateiname</translation>
    </message>
    <message>
        <source>its words setting %1 is outside 100..1875</source>
        <translation>ihre Wortzahl-Einstellung %1 liegt außerhalb von 100..1875</translation>
    </message>
    <message>
        <source>it has no header record</source>
        <translation>sie hat keinen Kopfsatz</translation>
    </message>
    <message>
        <source>its diary count %1 is outside 0..10</source>
        <translation>ihre Anzahl der Tagebücher %1 liegt außerhalb von 0..10</translation>
    </message>
    <message>
        <source>an entry in it does not start with a date</source>
        <translation>ein Eintrag darin beginnt nicht mit einem Datum</translation>
    </message>
    <message>
        <source>the registry file %1 cannot be read: %2.</source>
        <translation>die Tagebuchliste %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>this installation has no diaries.</source>
        <translation>diese Installation hat keine Tagebücher.</translation>
    </message>
    <message>
        <source>there is no diary in row %1; the registry lists rows 1 to %2.</source>
        <translation>es gibt kein Tagebuch Nr. %1; die Tagebuchliste führt Nr. 1 bis %2.</translation>
    </message>
    <message>
        <source>its header holds no entry count and words setting of this installation&apos;s diaries (is it scrambled with another key?)</source>
        <translation>ihr Kopfsatz enthält keine Eintragszahl und Wortzahl-Einstellung eines Tagebuchs dieser Installation (ist sie mit einem anderen Schlüssel verschlüsselt?)</translation>
    </message>
    <message>
        <source>warning: row %1: the diary file %2 cannot be read: %3.</source>
        <translation>Warnung: Tagebuch %1: die Tagebuchdatei %2 kann nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <source>the diary file %1 cannot be read: %2.</source>
        <translation>die Tagebuchdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1: record %2 cannot be read: %3; it is left out.</source>
        <translation>%1: Datensatz %2 kann nicht gelesen werden: %3; er wird ausgelassen.</translation>
    </message>
    <message>
        <source>%1 ends after record %2, but its header counts %3 entries.</source>
        <translation>%1 endet nach Datensatz %2, aber sein Kopfsatz zählt %3 Einträge.</translation>
    </message>
    <message>
        <source>%1: the entry count &quot;%2&quot; in the header is damaged.</source>
        <translation>%1: die Eintragszahl „%2“ im Kopfsatz ist beschädigt.</translation>
    </message>
    <message>
        <source>the password code in %1 does not match the registry; the diary file may be damaged.</source>
        <translation>der Passwortcode in %1 passt nicht zur Tagebuchliste; die Tagebuchdatei ist möglicherweise beschädigt.</translation>
    </message>
    <message>
        <source>the last entry in this diary is dated %1; nothing to search after it.</source>
        <translation>der letzte Eintrag dieses Tagebuchs ist vom %1; danach gibt es nichts zu durchsuchen.</translation>
    </message>
    <message>
        <source>no entry of this diary lies within the dates given.</source>
        <translation>kein Eintrag dieses Tagebuchs liegt zwischen den angegebenen Daten.</translation>
    </message>
    <message>
        <source>this diary has no entries; nothing to search.</source>
        <translation>dieses Tagebuch hat keine Einträge; es gibt nichts zu durchsuchen.</translation>
    </message>
    <message>
        <source>Password for the diary of %1: </source>
        <translation>Passwort für das Tagebuch von %1: </translation>
    </message>
    <message>
        <source>the password is not correct.</source>
        <translation>das Passwort ist nicht richtig.</translation>
    </message>
    <message>
        <source>the output could not be written.</source>
        <translation>die Ausgabe konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>an internal error stopped the command: %1.</source>
        <translation>ein interner Fehler hat den Befehl abgebrochen: %1.</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>Datensatz %1</translation>
    </message>
    <message>
        <source>%1 (row %2)</source>
        <translation>%1 (Tagebuch %2)</translation>
    </message>
    <message>
        <source>the registry ends after line %1; its contents need at least %2 lines</source>
        <translation>die Tagebuchliste endet nach Zeile %1; ihr Inhalt braucht mindestens %2 Zeilen</translation>
    </message>
    <message>
        <source>the key value &quot;%1&quot; is not a multiple of %2 from %2 to %3</source>
        <translation>der Schlüsselwert „%1“ ist kein Vielfaches von %2 zwischen %2 und %3</translation>
    </message>
    <message>
        <source>the file is larger than a megabyte; a registry is a few kilobytes, and only its first megabyte is read</source>
        <translation>die Datei ist größer als ein Megabyte; eine Tagebuchliste hat wenige Kilobyte, und nur ihr erstes Megabyte wird gelesen</translation>
    </message>
    <message>
        <source>the closing line of spaces after the last row is missing; the file may have been cut short</source>
        <translation>die abschließende Zeile aus Leerzeichen nach dem letzten Tagebuch fehlt; die Datei wurde möglicherweise abgeschnitten</translation>
    </message>
    <message>
        <source>the closing line of spaces has no line end; the file was cut short</source>
        <translation>die abschließende Zeile aus Leerzeichen hat kein Zeilenende; die Datei wurde abgeschnitten</translation>
    </message>
    <message>
        <source>the line after the last row is not the closing line of spaces; the diary count may be too small</source>
        <translation>die Zeile nach dem letzten Tagebuch ist nicht die abschließende Zeile aus Leerzeichen; die Anzahl der Tagebücher ist möglicherweise zu klein</translation>
    </message>
    <message>
        <source>the remaining lines cannot be checked without a sound key</source>
        <translation>die übrigen Zeilen lassen sich ohne einwandfreien Schlüssel nicht prüfen</translation>
    </message>
    <message>
        <source>the line does not unscramble with the key</source>
        <translation>die Zeile lässt sich mit dem Schlüssel nicht entschlüsseln</translation>
    </message>
    <message>
        <source>the back-up setting</source>
        <translation>die Einstellung der Sicherung</translation>
    </message>
    <message>
        <source>the diary count</source>
        <translation>die Anzahl der Tagebücher</translation>
    </message>
    <message>
        <source>the current diary</source>
        <translation>das aktuelle Tagebuch</translation>
    </message>
    <message>
        <source>the date check setting</source>
        <translation>die Einstellung der Datumsprüfung</translation>
    </message>
    <message>
        <source>the gauge threshold</source>
        <translation>der Schwellenwert der Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>row %1: the words setting</source>
        <translation>Tagebuch %1: die Wortzahl-Einstellung</translation>
    </message>
    <message>
        <source>%1 reads &quot;%2&quot;, which is not a whole number</source>
        <translation>%1 lautet „%2“, das ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3</source>
        <translation>%1 ist %2, außerhalb von %3</translation>
    </message>
    <message>
        <source>row %1: the diary file name &quot;%2&quot; is not a plain file name</source>
        <translation>Tagebuch %1: der Name der Tagebuchdatei „%2“ ist kein einfacher Dateiname</translation>
    </message>
    <message>
        <source>row %1: the owner name is empty</source>
        <translation>Tagebuch %1: der Name des Besitzers ist leer</translation>
    </message>
    <message>
        <source>row %1: the password code has %2 characters; at most 15 fit the diary header</source>
        <translation>Tagebuch %1: der Passwortcode hat %2 Zeichen; in den Kopfsatz des Tagebuchs passen höchstens 15</translation>
    </message>
    <message>
        <source>row %1: the password code is not in upper case, so no typed password matches it</source>
        <translation>Tagebuch %1: der Passwortcode ist nicht in Großbuchstaben, daher passt kein eingegebenes Passwort dazu</translation>
    </message>
    <message>
        <source>row %1: the password code has surrounding spaces, which the diary header cannot hold</source>
        <translation>Tagebuch %1: der Passwortcode hat Leerzeichen am Anfang oder Ende, die der Kopfsatz des Tagebuchs nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>the program cannot read this registry: %1</source>
        <translation>das Programm kann diese Tagebuchliste nicht lesen: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>not checked: %1</source>
        <translation>nicht geprüft: %1</translation>
    </message>
    <message>
        <source>its words setting in the registry is damaged</source>
        <translation>seine Wortzahl-Einstellung in der Tagebuchliste ist beschädigt</translation>
    </message>
    <message>
        <source>the file is empty; it has no header record</source>
        <translation>die Datei ist leer; sie hat keinen Kopfsatz</translation>
    </message>
    <message>
        <source>the file ends in a partial record of %1 bytes after %2 whole records (the file size %3 is not a multiple of the record length %4)</source>
        <translation>die Datei endet in einem unvollständigen Datensatz von %1 Byte nach %2 ganzen Datensätzen (die Dateigröße %3 ist kein Vielfaches der Datensatzlänge %4)</translation>
    </message>
    <message>
        <source>the length field %1 is longer than the record (at most %2)</source>
        <translation>das Längenfeld %1 ist länger als der Datensatz (höchstens %2)</translation>
    </message>
    <message>
        <source>the file ends in the middle of this record</source>
        <translation>die Datei endet mitten in diesem Datensatz</translation>
    </message>
    <message>
        <source>the record does not unscramble with the key</source>
        <translation>der Datensatz lässt sich mit dem Schlüssel nicht entschlüsseln</translation>
    </message>
    <message>
        <source>the entry count &quot;%1&quot; in the header is not a whole number</source>
        <translation>die Eintragszahl „%1“ im Kopfsatz ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>the header counts %1 entries; at most 9999 fit the header</source>
        <translation>der Kopfsatz zählt %1 Einträge; höchstens 9999 passen hinein</translation>
    </message>
    <message>
        <source>the header counts %1 entries</source>
        <translation>der Kopfsatz zählt %1 Einträge</translation>
    </message>
    <message>
        <source>the header counts %1 entries, but the file holds records for only %2</source>
        <translation>der Kopfsatz zählt %1 Einträge, aber die Datei enthält Datensätze für nur %2</translation>
    </message>
    <message>
        <source>the password code in the header does not match the registry row</source>
        <translation>der Passwortcode im Kopfsatz passt nicht zum Eintrag in der Tagebuchliste</translation>
    </message>
    <message>
        <source>the header&apos;s words setting &quot;%1&quot; differs from the registry&apos;s %2</source>
        <translation>die Wortzahl-Einstellung „%1“ im Kopfsatz weicht von der in der Tagebuchliste (%2) ab</translation>
    </message>
    <message>
        <source>the header holds %1 bookmarks; at most 25 are possible</source>
        <translation>der Kopfsatz enthält %1 Lesezeichen; höchstens 25 sind möglich</translation>
    </message>
    <message>
        <source>the header holds %1 characters, fewer than its 99 fixed ones</source>
        <translation>der Kopfsatz enthält %1 Zeichen, weniger als seine 99 festen</translation>
    </message>
    <message>
        <source>font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>bold setting</source>
        <translation>Einstellung für Fett</translation>
    </message>
    <message>
        <source>italic setting</source>
        <translation>Einstellung für Kursiv</translation>
    </message>
    <message>
        <source>underline setting</source>
        <translation>Einstellung für Unterstrichen</translation>
    </message>
    <message>
        <source>strikethrough setting</source>
        <translation>Einstellung für Durchgestrichen</translation>
    </message>
    <message>
        <source>text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>record number of bookmark %1</source>
        <translation>Datensatznummer von Lesezeichen %1</translation>
    </message>
    <message>
        <source>a size</source>
        <translation>keine Größe</translation>
    </message>
    <message>
        <source>True or False</source>
        <translation>weder True noch False</translation>
    </message>
    <message>
        <source>a colour</source>
        <translation>keine Farbe</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>keine ganze Zahl</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot; in the header is not %3</source>
        <translation>die %1 „%2“ im Kopfsatz ist %3</translation>
    </message>
    <message>
        <source>the bookmarks take %1 characters, not 25 for each</source>
        <translation>die Lesezeichen belegen %1 Zeichen, nicht 25 für jedes</translation>
    </message>
    <message>
        <source>warning: bookmark %1 &quot;%2&quot; points at record 1, the header, not at an entry; the program cannot go to it</source>
        <translation>Warnung: Lesezeichen %1 „%2“ zeigt auf Datensatz 1, den Kopfsatz, nicht auf einen Eintrag; das Programm kann nicht dorthin gehen</translation>
    </message>
    <message>
        <source>warning: bookmark %1 &quot;%2&quot; points at record %3, not at an entry; the program cannot go to it</source>
        <translation>Warnung: Lesezeichen %1 „%2“ zeigt auf Datensatz %3, nicht auf einen Eintrag; das Programm kann nicht dorthin gehen</translation>
    </message>
    <message>
        <source>warning: bookmark %1 &quot;%2&quot; points at record %3, past the last entry (record %4); the program cannot go to it</source>
        <translation>Warnung: Lesezeichen %1 „%2“ zeigt auf Datensatz %3, hinter den letzten Eintrag (Datensatz %4); das Programm kann nicht dorthin gehen</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; is not a valid date</source>
        <translation>das Datum „%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>the date %1 does not come after the previous entry&apos;s %2</source>
        <translation>das Datum %1 liegt nicht nach dem des vorigen Eintrags (%2)</translation>
    </message>
    <message>
        <source>%1 further problems in this file are not listed</source>
        <translation>%1 weitere Probleme in dieser Datei werden nicht aufgeführt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Usage: quillbook [--dir DIR] [--drive-a DIR] [--drive-b DIR] [Qt options]

  --dir DIR      the installation directory holding GenInfo.qbg and the diary
                 files (default: QUILLBOOK_DIR, else ~/Quillbook; created,
                 readable by you only, when missing; --dir . is the current
                 directory)
  --drive-a DIR  the folder that stands for drive A: (also QUILLBOOK_DRIVE_A);
                 wins over the folder chosen in Options, Settings...
  --drive-b DIR  the folder that stands for drive B: (also QUILLBOOK_DRIVE_B)
  --help         this text
  --version      the version of Quillbook

Qt&apos;s own options (-platform, -style, ...) are taken as Qt documents them.
Without a display, add -platform offscreen or -platform vnc.
The date dialog sets the program&apos;s own clock for this run; the computer&apos;s
clock is never changed.
</source>
        <translation>Aufruf: quillbook [--dir DIR] [--drive-a DIR] [--drive-b DIR] [Qt-Optionen]

  --dir DIR      das Installationsverzeichnis mit GenInfo.qbg und den
                 Tagebuchdateien (Vorgabe: QUILLBOOK_DIR, sonst ~/Quillbook;
                 wird angelegt, nur für Sie lesbar, wenn es fehlt; --dir . ist
                 das aktuelle Verzeichnis)
  --drive-a DIR  der Ordner, der für Laufwerk A: steht (auch QUILLBOOK_DRIVE_A);
                 hat Vorrang vor dem in Optionen, Einstellungen gewählten Ordner
  --drive-b DIR  der Ordner, der für Laufwerk B: steht (auch QUILLBOOK_DRIVE_B)
  --help         dieser Text
  --version      die Version von Quillbook

Die Optionen von Qt selbst (-platform, -style, ...) gelten, wie Qt sie
beschreibt. Ohne Anzeige fügen Sie -platform offscreen oder -platform vnc an.
Der Datumsdialog stellt die eigene Uhr des Programms für diesen Lauf; die Uhr
des Computers wird nie verändert.
</translation>
    </message>
    <message>
        <source>quillbook: %1</source>
        <translation>quillbook: %1</translation>
    </message>
    <message>
        <source>--%1 needs a folder name after it.</source>
        <translation>--%1 braucht danach einen Ordnernamen.</translation>
    </message>
    <message>
        <source>no display was found; start Quillbook on a desktop, or run it with &quot;-platform offscreen&quot; or &quot;-platform vnc&quot;.</source>
        <translation>keine Anzeige gefunden; starten Sie Quillbook auf einer Arbeitsfläche oder mit „-platform offscreen“ oder „-platform vnc“.</translation>
    </message>
    <message>
        <source>the installation directory %1 cannot be used.</source>
        <translation>das Installationsverzeichnis %1 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>(no home directory for ~/Quillbook)</source>
        <translation>(kein persönlicher Ordner für ~/Quillbook)</translation>
    </message>
    <message>
        <source>no time zone given: the day is taken in UTC</source>
        <translation>keine Zeitzone angegeben: der Tag wird nach UTC bestimmt</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; unknown: the day is taken in UTC</source>
        <translation>Zeitzone „%1“ unbekannt: der Tag wird nach UTC bestimmt</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>1 character: %2</source>
        <translation>1 Zeichen: %2</translation>
    </message>
    <message>
        <source>%1 characters: %2</source>
        <translation>%1 Zeichen: %2</translation>
    </message>
    <message>
        <source>%1: dated after today, left out (%2)</source>
        <translation>%1: nach dem heutigen Tag datiert, ausgelassen (%2)</translation>
    </message>
    <message>
        <source>%1: left out what a diary cannot store, %2</source>
        <translation>%1: ausgelassen, was ein Tagebuch nicht speichern kann, %2</translation>
    </message>
    <message>
        <source>%1: left out, %2 characters, longer than any diary entry can be (%3)</source>
        <translation>%1: ausgelassen, %2 Zeichen, länger als jeder Tagebucheintrag sein kann (%3)</translation>
    </message>
    <message>
        <source>%1: no text, left out</source>
        <translation>%1: kein Text, ausgelassen</translation>
    </message>
    <message>
        <source>%1: bookmark not made: %2</source>
        <translation>%1: Lesezeichen nicht angelegt: %2</translation>
    </message>
    <message>
        <source>%1, the day was not imported</source>
        <translation>%1, der Tag wurde nicht importiert</translation>
    </message>
    <message>
        <source>%1, the entry has the bookmark &quot;%2&quot;</source>
        <translation>%1, der Eintrag hat das Lesezeichen „%2“</translation>
    </message>
    <message>
        <source>%1, the diary has %2 bookmarks</source>
        <translation>%1, das Tagebuch hat %2 Lesezeichen</translation>
    </message>
    <message>
        <source>%1: %2 bytes, more than a journal file may have (%3)</source>
        <translation>%1: %2 Bytes, mehr als eine Journaldatei haben darf (%3)</translation>
    </message>
    <message>
        <source>%1: grew past the size a journal file may have</source>
        <translation>%1: ist über die Größe hinausgewachsen, die eine Journaldatei haben darf</translation>
    </message>
    <message>
        <source>%1: more than %2 files</source>
        <translation>%1: mehr als %2 Dateien</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>%1: is a file; this form is a folder</source>
        <translation>%1: ist eine Datei; dieses Format ist ein Ordner</translation>
    </message>
    <message>
        <source>%1: is a folder; this form is one file</source>
        <translation>%1: ist ein Ordner; dieses Format ist eine einzelne Datei</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>%1: no &quot;entries&quot; folder of a Day One journal</source>
        <translation>%1: kein Ordner „entries“ eines Day-One-Journals</translation>
    </message>
    <message>
        <source>%1: %2 is not a month</source>
        <translation>%1: %2 ist kein Monat</translation>
    </message>
    <message>
        <source>%1: %2 is not a date</source>
        <translation>%1: %2 ist kein Datum</translation>
    </message>
    <message>
        <source>%1: more than %2 entries</source>
        <translation>%1: mehr als %2 Einträge</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time</source>
        <translation>„%1“ ist kein Datum mit Uhrzeit</translation>
    </message>
    <message>
        <source>&quot;%1&quot; falls outside the years a diary holds</source>
        <translation>„%1“ liegt außerhalb der Jahre, die ein Tagebuch aufnimmt</translation>
    </message>
    <message>
        <source>nested more than %1 levels deep</source>
        <translation>mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>not JSON (at byte %1)</source>
        <translation>kein JSON (bei Byte %1)</translation>
    </message>
    <message>
        <source>not JSON that a journal holds (a number out of range)</source>
        <translation>kein JSON, wie es ein Journal enthält (eine Zahl außerhalb des Bereichs)</translation>
    </message>
    <message>
        <source>no &quot;entries&quot; list</source>
        <translation>keine Liste „entries“</translation>
    </message>
    <message>
        <source>more than %1 entries</source>
        <translation>mehr als %1 Einträge</translation>
    </message>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, Eintrag %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <translation>„%1“ ist kein Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>„%1“ ist weder true noch false</translation>
    </message>
    <message>
        <source>&quot;tags&quot; is not a list</source>
        <translation>„tags“ ist keine Liste</translation>
    </message>
    <message>
        <source>a tag is not text</source>
        <translation>ein Schlagwort ist kein Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (YYYY-MM-DD)</source>
        <translation>„%1“ ist kein Datum (JJJJ-MM-TT)</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <translation>%1 ist kein Datum</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time (HH:MM)</source>
        <translation>„%1“ ist keine Uhrzeit (HH:MM)</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <source>no &quot;date&quot;</source>
        <translation>kein „date“</translation>
    </message>
    <message>
        <source>no &quot;creationDate&quot;</source>
        <translation>kein „creationDate“</translation>
    </message>
    <message>
        <source>not a property list</source>
        <translation>keine Property-Liste</translation>
    </message>
    <message>
        <source>declares an entity, which no entry needs; not read</source>
        <translation>deklariert eine Entität, die kein Eintrag braucht; nicht gelesen</translation>
    </message>
    <message>
        <source>%1: a binary property list; only the XML form is read</source>
        <translation>%1: eine binäre Property-Liste; gelesen wird nur die XML-Form</translation>
    </message>
    <message>
        <source>%1: no memory for the XML parser</source>
        <translation>%1: kein Speicher für den XML-Parser</translation>
    </message>
    <message>
        <source>%1, line %2: not a property list (%3)</source>
        <translation>%1, Zeile %2: keine Property-Liste (%3)</translation>
    </message>
    <message>
        <source>%1: no &quot;Creation Date&quot; of a Day One entry</source>
        <translation>%1: kein „Creation Date“ eines Day-One-Eintrags</translation>
    </message>
    <message>
        <source>the date in brackets is not closed</source>
        <translation>das Datum in eckigen Klammern ist nicht geschlossen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time</source>
        <translation>„%1“ ist keine Uhrzeit</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1, line %2: text before the first entry (a line starting with &quot;[YYYY-MM-DD HH:MM]&quot;)</source>
        <translation>%1, Zeile %2: Text vor dem ersten Eintrag (einer Zeile, die mit „[YYYY-MM-DD HH:MM]“ beginnt)</translation>
    </message>
    <message>
        <source>%1 days, more than a diary can hold (%2)</source>
        <translation>%1 Tage, mehr als ein Tagebuch aufnehmen kann (%2)</translation>
    </message>
    <message>
        <source>%1: longer than a transfer record</source>
        <translation>%1: länger als ein Übertragungsdatensatz</translation>
    </message>
    <message>
        <source>line %1: not YAML (%2)</source>
        <translation>Zeile %1: kein YAML (%2)</translation>
    </message>
    <message>
        <source>not a mapping of day numbers to entries</source>
        <translation>keine Zuordnung von Tagesnummern zu Einträgen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day of %2</source>
        <translation>„%1“ ist kein Tag von %2</translation>
    </message>
    <message>
        <source>day %1 is not a mapping with a &quot;text&quot;</source>
        <translation>Tag %1 ist keine Zuordnung mit einem „text“</translation>
    </message>
    <message>
        <source>the text of day %1 is not text</source>
        <translation>der Text von Tag %1 ist kein Text</translation>
    </message>
    <message>
        <source>not a RedNotebook month (%1)</source>
        <translation>kein RedNotebook-Monat (%1)</translation>
    </message>
    <message>
        <source>no diary in that row</source>
        <translation>kein Tagebuch unter dieser Nummer</translation>
    </message>
    <message>
        <source>%1: not a diary file name</source>
        <translation>%1: kein Name einer Tagebuchdatei</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: keine reguläre Datei</translation>
    </message>
</context>
</TS>
