<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Quillbook</name>
    <message>
        <source>Please re-enter your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You didn&apos;t change anything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did not enter your correct current password.  As a security precaution, you will need to reopen your diary and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Current Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That name already exists in Quillbook.  You must use enter your name differently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Already Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name must consist of at least three characters. Please re-enter, or press &apos;CANCEL&apos; to exit and change nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password and/or name has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password/Name Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To remove %1&apos;s diary file, please verify your password below, then click the &apos;Remove&apos; button on the right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To remove %1&apos;s file, click the &apos;Remove&apos; button on the right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1&apos;s diary from Quillbook?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s diary has been removed from Quillbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diary Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTICE: The disk in Drive %1: will now be quick-formated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents Erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your disk is not ready.  Please check to see that the disk is inserted correctly into your drive and that it is IBM formatted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Not Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fatal disk read/write error has occured.  Quillbook will be shut down now.  You must then restart it, and attempt this procedure again.  Please make sure that the disk you are using to create your &apos;KeyDisk&apos; is BLANK.  The reason Quillbook will be shut down is because Quillbook can&apos;t close the file it just create on the disk in Drive A: because it&apos;s full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to make a KeyDisk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Disk created. Please label disk clearly and store in a safe place when finished with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Disk Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Disabling this setting may prevent diary recovery if your file is ever damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook only allows an entry length of 1875 words.  Please enter any setting up to 1875 words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Name/Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please change your name and/or your password below.  Click &apos;CHANGE&apos; to save your changes, or click &apos;CANCEL&apos; to exit and change nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change your name here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your new password here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new password again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change your password to the new one you&apos;ve entered above, please verify your current password here then click &apos;Change&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Change&apos; to create a password, or change your name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch&amp;ange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Cancel&apos; to change nothing --&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This procedure is designed to allow you to remove your diary file from Quillbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please read &apos;Removing a diary from Quillbook&apos; in &apos;Help&apos; on the menu bar of Quillbook&apos;s main entry screen before attempting this procedure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you would like to exit this procedure, click &apos;Cancel&apos; and nothing will be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook User Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total            Average            Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diary File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The information detailed below is for informational purposes only.  This information will assist you in transfering diary(s) to another computer, backing-up your diary file, copying your file to another directory or reinstating a diary file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please see &apos;HELP&apos; on the main menu bar for instructions on completing the above described procedures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* This diary file is password protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook is installed in the following directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; when finished ---&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling lan&amp;guage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a Key Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Key Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert a blank, formatted disk into drive A: or B: then click &apos;Make Disk&apos; or click &apos;Cancel&apos; below to exit this procedure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Cancel&apos; to exit this procedure --&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify system date at every startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back-Up on exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;&amp;Ecryption Process&apos; gauge visible at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry length of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauge from an entry length of, in words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To make your new diary, you must enter your name now.  You may enter your full name or just your first name if you like, then press &apos;Enter.&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook has created a diary file name for you already. To accept it, press &apos;Enter&apos; now.  You may change it if you like, then press &apos;Enter&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook uses the &apos;maximum average number of words&apos; setting to determine the most words you will enter per diary entry (on average).  The default is 250 words.  Just press &apos;Enter&apos; to accept this setting, or change it then press &apos;Enter&apos;.  (The default setting is a good one to start with, you can always change it later.  See &apos;Reconfiguring a Diary File&apos; in &apos;Help&apos;.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a password now, then press &apos;Enter&apos;.  Without a password, anyone can open and read your diary.  (If you don&apos;t want one, just press &apos;Enter&apos;.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your password again, then press &apos;Enter&apos;.  This is to verify that you entered your password correctly.  If you didn&apos;t enter one, just press &apos;Enter&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re done!  Just click the button marked &apos;Create New&apos; below and you can immediately begin using your diary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step #%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must use at least three letters for your name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please re-enter your name a little differently.  That name already exists in Quillbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook has modified your name to: %1   Is this OK?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have entered an awfully peculiar name.  Please make sure that you have at least two letters in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peculiar Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diary file name that you&apos;ve entered above is invalid.  A valid file name will consist of one letter followed by any combination of letters and numbers, followed by a &apos;.QBJ&apos;.  Please make your corrections now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The average maximum number of words per diary entry must be between 100 and 1875.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name you&apos;ve entered is currently on your hard drive.  If you would like to reinstate a diary file, click &apos;Reinstate&apos;.  Otherwise, rename your file to something else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That diary file name is already used by %1&apos;s diary, although the file itself is missing.  Please choose another file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name In Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That diary file does not exist.  Try another file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Diary File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This diary&apos;s password is different from the one you have supplied.  Check the password and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s diary file has been successfully reinstated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You either have a disk access problem or the file that Quillbook tried reinstate was either, not a diary file or it was corrupted.  It can not be reinstated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That diary file is already in use by %1&apos;s diary.  It can not be reinstated twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your diary file will be saved as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the average maximum number of words allowed per diary entry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter password again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create &amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reinstate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Create New&apos; if this is a new diary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Reinstate&apos; to re-activate a diary file. (See &apos;Reinstating a Diary File&apos; in &apos;Help&apos; on the main menu bar before clicking &apos;Reinstate&apos;.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Cancel&apos; to exit this procedure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.QBJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click this button to reinstate a diary.  See &apos;Reinstating a Diary File&apos; in &apos;Help&apos; on the menu bar of Quillbook&apos;s main entry screen for information on this procedure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quillbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have enough memory to run Quillbook on this computer.  Sorry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out Of Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Because this is your first time using Quillbook since you installed it, and because of the date sensitive nature of a personal diary, you will be prompted to verify the current date and time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify System Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are highly encouraged to create a KeyDisk. This will be required to transfer Quillbook&apos;s diary files from one computer to another, or restore diary files in the event of disk failure. Do you want to do that now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create KeyDisk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to create a new diary for yourself now? (If you feel uncomfortable, you may click &apos;No&apos; then choose &apos;Help&apos; from the main menu bar and look for &apos;Creating a New Diary&apos; under the table of contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Diary?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your system date/time is incorrect.  Your system date must occur after the last date in your diary (%1).  Would you like to change the date/time now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Clock Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook will not allow you to change a permanent entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have erased a saved entry.  Do you want your current entry erased?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry Erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook is already running with the diaries of this installation (process %1).  Switch to that window, or close it, then start Quillbook again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook is already running with the diaries of this installation.  Switch to that window, or close it, then start Quillbook again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook In Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your hard drive is full.  Quillbook tried to back-up all data files, but could not complete the procedure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard Drive Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to back-up Quillbook&apos;s files.  Your diary file(s) may NOT be backed-up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Back-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not available in this version of Quillbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Entries as &amp;Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a &amp;KeyDisk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statis&amp;tics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Spe&amp;lling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help   -   F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quillbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Goto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Entry Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook found an entry for today (%1) that was never saved, most likely because Quillbook or your computer stopped before it could be saved.  Do you want it put back into your diary?  (If you choose &apos;No&apos;, it will be discarded.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook found an entry for %1 that was never saved, most likely because Quillbook or your computer stopped before it could be saved.  Do you want it saved as your entry for %1?  (If you choose &apos;No&apos;, it will be discarded.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook found an entry for %1 that was never saved, most likely because Quillbook or your computer stopped before it could be saved.  It cannot be saved for that day without changing a permanent entry.  Do you want it added to today&apos;s entry instead?  (If you choose &apos;No&apos;, it will be discarded.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find a topic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook - %1&apos;s Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook - No diary in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated words remaining:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption Process...please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;-- Click to open your diary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;ide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not stored: %1; a diary keeps Western European letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 character of the paste did not fit the entry&apos;s room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 character did not fit the entry&apos;s room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 characters of the paste did not fit the entry&apos;s room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 characters did not fit the entry&apos;s room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spelling dictionary is installed.  Install one for your language (hunspell-en-us, for example) to check spelling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook is capable of creating and maintaining 10 individual diaries.  For additional information choose &apos;Creating More Than 10 Diaries&apos; from &apos;Help&apos; on the main menu bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your hard drive is full.  After you correct this problem, you may need erase the &apos;GenInfo.qbg&apos; file in the directory where you&apos;ve installed Quillbook, then restart Quillbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error has occured while accessing a Quillbook data file.  Please see &apos;GenInfo.qbg File Error&apos; in &apos;Help&apos; on the main menu bar immediately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to access a Quillbook data file.  See &apos;GenInfo.qbg&apos; File Error&apos; in &apos;Help&apos; on the menu bar of Quillbook&apos;s main entry screen immediately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diary list (GenInfo.qbg) could not be read whole, so it will not be rewritten. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GenInfo.qbg File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error has occured while accessing a Quillbook data file.  Your diary has been closed.  Please see &apos;Data file access error&apos; in &apos;Help&apos; on the main menu bar immediately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a problem with the diary file you are trying to open.  The password code in the diary file doesn&apos;t match the one your currently using. Your diary file may be corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Password/Corrupted File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your hard drive is full. Your last entry is most likely lost. You need exit Quillbook, correct this problem and restart Quillbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This diary already holds 9999 entries, the most a diary file can keep.  Today&apos;s entry can not be added to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diary Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry is too long for its place in the diary file and has not been stored.  Please shorten it by a few characters, then record it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry Too Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid date in the following format: &apos;mm-dd-yyyy&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change the current bookmark for %1, make your change below, then click &apos;Change&apos; to the right or click &apos;Remove&apos; to erase this bookmark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To create a bookmark for %1, enter a bookmark name below, then click the &apos;Create&apos; button to the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmark name you entered already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days with entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days in bold have an entry; highlighted days have a bookmark.  Click one to go there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current bookmarks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;reate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook allows you to create up to 25 bookmarks.  You now have 25 created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will need to remove a current bookmark to add any more new ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date range you&apos;ve entered is invalid.  The last entry in your diary is dated %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Date Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current entry is blank.  If you wish to print a range of entries other than your current one, choose the &apos;Print from/to entry dates&apos; option above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to print.  As a precaution, your diary has been closed.  You will need to reopen it now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to print.  As a precaution, you diary has been closed.  You will need to reopen it now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print current entry only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print from/to entry dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing... Please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid date in the following format: 01-01-1996</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last entry in your diary is dated %1.  Please enter a valid date range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must first type a word or phrase in the box next to &apos;Search for:&apos; above.  Then click &apos;SEARCH&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing To Search For</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a date range that is within the range of your diary&apos;s entry date(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Date(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search word or phrase you provided is used very frequently. Quillbook wasn&apos;t able to search every entry. It did, however, find 250 entries for you to look through.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Didn&apos;t Search Entire Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your computer doesn&apos;t have enough memory to complete this procedure, sorry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook Memory Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search &amp;all entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search only &amp;entries from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search only entries from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching Dates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to &amp;print when you click &apos;DONE&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;- &amp;Clear All Checked Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption Process... Please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook is now searching your diary... please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches Found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest run:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current run:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words per month:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading your diary... please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a day or press Enter to read its entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s diary is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s diary is already open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diary file for %1 is not in the directory where Quillbook is installed.  Please correct this problem, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to access your hard drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password.  Sorry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select your name from the following list then click OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to open your diary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times New Roman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Protected Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password protected.  Please enter password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date you&apos;ve entered is invalid, please re-enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook could not set its clock to that date.  Please choose another date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook could not set its clock to that time.  Please choose another time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use the +/- keys to set the date and time below.  If they are correct, click &apos;OK&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter today&apos;s date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month     Day      Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hour       Min    AM/PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a date as mm-dd-yyyy, or FIRST or LAST.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no entries between those dates, so no file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries cannot be saved in the folder that holds your diaries (%1).  Please choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry was saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries were saved to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission was denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an entry of the diary could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entries could not be saved to %1: %2.  Any file of that name was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Entries as Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the range of entry dates to save:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIRST and LAST stand for the first and the last entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not scrambled: anyone who can open it can read these entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while Quillbook saves your selected entries...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entries saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a File for the Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The smallest you can make your diary entries is %1 words.  The largest you can make your diary entries is 1875.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently your diary is set up to allow you to enter%1 words, on average, per entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last entry in your diary is dated %1.  Please enter a date range that is within your diary&apos;s limits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export: %1 to %2   Insert a blank, formated disk into Drive %3:, then click &apos;OK&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert BLANK Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A disk read/write error has occured while trying to write to the disk in Drive %1:, please fix this problem then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook was not able to export all the entries you requested.  The disk in Drive A: is full.  You will need to export the rest (after %1) after this Export is completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No entries were exported.  The date range you entered is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing Exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your selected entries have been exported.  Label your disk &apos;Exported Entries&apos; and keep it in a secure place as it is not encrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error has occured while trying to export your selected entries.  Please attempt to correct the problem.  If you keep getting this message, and you don&apos;t have any external problems, your diary file may be corrupted.  See &apos;Data File Access Error&apos; in &apos;Help&apos; for important information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will need approximately %1 bytes free on your hard drive to complete this procedure.<byte value="xd"/>
<byte value="xd"/>
Click &apos;OK&apos; to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard Drive Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing imported.  All the entries you tried to import are already in your diary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;Bookmarks&apos; that you&apos;ve created may not coorespond to the appropriate diary entry(s) now.  Check them and make any changes that you need to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note on Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries not imported because your diary already contains them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error has occured while trying to read your &apos;Exported Entries&apos; disk.  Please correct this problem, then try again.  If you keep getting this message, your diary my be corrupted.  See &apos;Data Access File Error&apos; in &apos;Help&apos; for important information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook can not import these entries.  Your diary would then hold more than 9,999 entries, the most a Quillbook diary can hold.  Export a shorter range of dates, or import into another diary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too Many Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook will permit you to reconfigure your max entry size to 1875 words.  You are already up to this limit with your largest entry, Quillbook cannot reconfigure your file any larger or smaller.  Sorry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t Reconfigure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have your diary entry limit set to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number between %1 and 1875.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Number of Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will need %1 bytes free on your hard drive to complete this procedure.<byte value="xd"/>
<byte value="xd"/>
Click &apos;OK&apos; to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error has occured while trying to accomplish this procedure.  Check to see that your hard drive is functioning properly, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your hard drive if full and doesn&apos;t have enough room to perform this procedure.  Make room on your hard drive and attempt this procedure again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your diary file has been successfully reconfigured to allow an average maximum number of words per entry of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconfigured successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a range of entries dates to export:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Drive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while Quillbook exports your selected entries...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entries exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import - Lost Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert your &apos;Exported Entries&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disk into Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to begin importing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook is importing your entries into your diary.  Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Because of the size of your current diary&apos;s entries, some entries couldn&apos;t be imported.  The dates are listed below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your diary&apos;s entries are configured to 1875 words. The largest Quillbook will allow, can&apos;t import the entries listed below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost Entries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Reconfigure diary to          words.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Reconfigure diary to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See &apos;Importing Lost Entries&apos; in &apos;Help&apos; for important information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconfigure Diary File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while Quillbook analyzes your diary file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the average maximum number of words per entry you would like your diary set to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reconfigure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconfiguring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbook is now reconfiguring your diary file. Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder for drive %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot stand for drive %2: because it is the installation directory %3.  Making a key disk or exporting deletes every file in the drive&apos;s folder, which would erase your diaries.  Please choose a folder of its own for drive %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot stand for drive %2: because it holds the installation directory %3.  Making a key disk or exporting deletes every file in the drive&apos;s folder, which would erase your diaries.  Please choose a folder of its own for drive %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Folder Refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 stands for drive %2: until you leave Quillbook, but it could not be kept for the next start in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Folder Not Kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drive A:...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;rive B:...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not set: chosen when first needed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (--drive-a or QUILLBOOK_DRIVE_A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (--drive-b or QUILLBOOK_DRIVE_B)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
